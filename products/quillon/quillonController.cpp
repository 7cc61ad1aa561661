/*
 * Passes the edition's product ID, as a four-character code, to the state chunk base.
 */
#include "quillonController.h"

#include "KRVEditionConfig.h"
#include "KRVParameterModel.h"

quillonController::quillonController() : KRVStateChunkController(krvFourCC(KRV_EDITION_PRODUCT_ID)) {}
