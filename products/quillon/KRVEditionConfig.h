// Product values of the plain edition, read by the framework at compile time.
#pragma once

#define KRV_EDITION_PARAMETER_COUNT 29  // N
#define KRV_EDITION_HOST_COUNT 12       // H
#define KRV_EDITION_STORED_COUNT 12     // P
#define KRV_EDITION_METER_SLOT 13

#define KRV_EDITION_DELIVERABLE_NAME "KRV quillon"
#define KRV_EDITION_DESCRIPTION "opto compressor"
#define KRV_EDITION_MANUFACTURER_ID "KRVa"
#define KRV_EDITION_PRODUCT_ID "KPQL"
#define KRV_EDITION_PRODUCT_TOKEN KPQL
#define KRV_EDITION_PAGE_TABLE "KRVquillonPageTables.xml"
#define KRV_EDITION_PACKAGE_VERSION 2210
// Month, day, hour and minute of the build the version line names.
#define KRV_EDITION_BUILD_STAMP "07041413"
#define KRV_EDITION_SETTINGS_VALUE_FORMAT "KRVQL1: %d"
#define KRV_EDITION_CLIPBOARD_KEY "KRVQL1"
#define KRV_EDITION_CATEGORY_NAMES "Bus Compression", "Drums", "Vocals", "Special"

#define KRV_EDITION_ENGINE_HEADER "quillonEffect.h"
#define KRV_EDITION_ENGINE_CLASS quillonEffect
#define KRV_EDITION_CONTROLLER_HEADER "quillonController.h"
#define KRV_EDITION_CONTROLLER_CLASS quillonController
