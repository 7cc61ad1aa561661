/*
 * Hands the edition's product code to the shared state-chunk controller.
 */
#include "QuillonHXController.h"

#include "KRVEditionConfig.h"
#include "KRVParameterModel.h"

QuillonHXController::QuillonHXController() : KRVStateChunkController(krvFourCC(KRV_EDITION_PRODUCT_ID)) {}
