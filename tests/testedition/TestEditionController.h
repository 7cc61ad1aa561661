// The test edition's product controller: the framework's state-chunk controller.
#pragma once

#include "KRVStateChunkController.h"

class TestEditionController : public KRVStateChunkController {
 public:
  TestEditionController();
};
