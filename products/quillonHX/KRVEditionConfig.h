// Product values of the mastering edition, read by the framework at compile time.
#pragma once

#define KRV_EDITION_PARAMETER_COUNT 56  // N
#define KRV_EDITION_HOST_COUNT 16       // H
#define KRV_EDITION_STORED_COUNT 16     // P
#define KRV_EDITION_METER_SLOT 17

#define KRV_EDITION_DELIVERABLE_NAME "KRV quillonHX"
#define KRV_EDITION_DESCRIPTION "classic mastering compressor"
#define KRV_EDITION_MANUFACTURER_ID "KRVa"
#define KRV_EDITION_PRODUCT_ID "KPQH"
#define KRV_EDITION_PRODUCT_TOKEN KPQH
#define KRV_EDITION_PAGE_TABLE "KRVquillonHXPageTables.xml"
#define KRV_EDITION_PACKAGE_VERSION 2210
// Month, day, hour and minute of the build the version line names.
#define KRV_EDITION_BUILD_STAMP "07041404"
#define KRV_EDITION_SETTINGS_VALUE_FORMAT "KRVQLHX2: %d"
#define KRV_EDITION_CLIPBOARD_KEY "KRVQLHX2"
#define KRV_EDITION_CATEGORY_NAMES "MixBus", "Drums", "Bass", "Keys", "Strings", "Wind", "Vocals", "Special"

// Product classes the binding instantiates.
#define KRV_EDITION_ENGINE_HEADER "QuillonHXEffect.h"
#define KRV_EDITION_ENGINE_CLASS QuillonHXEffect
#define KRV_EDITION_CONTROLLER_HEADER "QuillonHXController.h"
#define KRV_EDITION_CONTROLLER_CLASS QuillonHXController
