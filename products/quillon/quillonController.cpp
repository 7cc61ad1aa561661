/*
 * Ties the shared state-chunk controller to this edition's code, KPQL.
 */
#include "quillonController.h"

#include "KRVParameterModel.h"

quillonController::quillonController() : KRVStateChunkController(krvFourCC("KPQL")) {}
