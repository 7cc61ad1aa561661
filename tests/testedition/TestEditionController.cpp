/*
 * Hands krvFourCC's form of the edition's product ID to the state-chunk controller.
 */
#include "TestEditionController.h"

#include "KRVEditionConfig.h"
#include "KRVParameterModel.h"

TestEditionController::TestEditionController() : KRVStateChunkController(krvFourCC(KRV_EDITION_PRODUCT_ID)) {}
