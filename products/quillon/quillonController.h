// The plain edition's product controller: the state chunk with its code.
#pragma once

#include "KRVStateChunkController.h"

class quillonController : public KRVStateChunkController {
 public:
  quillonController();
};
