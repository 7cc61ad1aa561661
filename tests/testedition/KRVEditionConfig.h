// A small edition for framework tests: N = 20, H = 6, P = 5, meters on 7 and 9.
#pragma once

#define KRV_EDITION_PARAMETER_COUNT 20
#define KRV_EDITION_HOST_COUNT 6
#define KRV_EDITION_STORED_COUNT 5
#define KRV_EDITION_METER_SLOT 7

#define KRV_EDITION_DELIVERABLE_NAME "KRV testedition"
#define KRV_EDITION_DESCRIPTION "test edition"
#define KRV_EDITION_MANUFACTURER_ID "KRVa"
#define KRV_EDITION_PRODUCT_ID "KTST"
#define KRV_EDITION_PRODUCT_TOKEN KTST
#define KRV_EDITION_PAGE_TABLE "KRVtesteditionPageTables.xml"
#define KRV_EDITION_PACKAGE_VERSION 2210
// Month, day, hour and minute of the build the version line names.
#define KRV_EDITION_BUILD_STAMP "01020304"
#define KRV_EDITION_SETTINGS_VALUE_FORMAT "KRVTEST: %d"
#define KRV_EDITION_CLIPBOARD_KEY "KRVTEST2"
#define KRV_EDITION_CATEGORY_NAMES "First", "Second"

#define KRV_EDITION_ENGINE_HEADER "TestEditionEngine.h"
#define KRV_EDITION_ENGINE_CLASS TestEditionEngine
#define KRV_EDITION_CONTROLLER_HEADER "TestEditionController.h"
#define KRV_EDITION_CONTROLLER_CLASS TestEditionController
