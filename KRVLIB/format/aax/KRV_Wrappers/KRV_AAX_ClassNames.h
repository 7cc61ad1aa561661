// Class names that carry the edition's product token and package version,
// so one source serves every edition (KRV_KPQH_2210_AAX_Parameters_Wrapper).
#pragma once

#include "KRVEditionConfig.h"

#define KRV_AAX_JOIN5(a, b, c, d, e) a##b##c##d##e
#define KRV_AAX_NAME5(a, b, c, d, e) KRV_AAX_JOIN5(a, b, c, d, e)

#define KRV_AAX_PARAMETERS_WRAPPER \
  KRV_AAX_NAME5(KRV_, KRV_EDITION_PRODUCT_TOKEN, _, KRV_EDITION_PACKAGE_VERSION, _AAX_Parameters_Wrapper)
#define KRV_AAX_GUI_WRAPPER \
  KRV_AAX_NAME5(KRV_, KRV_EDITION_PRODUCT_TOKEN, _, KRV_EDITION_PACKAGE_VERSION, _KRV_AAXWrapper_GUI)
