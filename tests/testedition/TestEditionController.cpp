/*
 * Gives the state-chunk controller its four-character code, the edition's product ID.
 */
#include "TestEditionController.h"

#include "KRVParameterModel.h"

TestEditionController::TestEditionController() : KRVStateChunkController(krvFourCC("KTST")) {}
