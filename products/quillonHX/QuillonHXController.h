// The mastering edition's product controller: the state chunk with its code.
#pragma once

#include "KRVStateChunkController.h"

class QuillonHXController : public KRVStateChunkController {
 public:
  QuillonHXController();
};
