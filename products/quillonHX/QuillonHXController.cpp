/*
 * Passes the code KPQH to the base controller for its state chunk.
 */
#include "QuillonHXController.h"

#include "KRVParameterModel.h"

QuillonHXController::QuillonHXController() : KRVStateChunkController(krvFourCC("KPQH")) {}
