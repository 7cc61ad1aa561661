// The product editor of the edition this program is built for.
#pragma once

#include KRV_TEST_PANEL_HEADER

using EditionPanel = KRV_TEST_PANEL_CLASS;
