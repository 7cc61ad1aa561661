// Compiled once per edition, with the edition's folder on the include path:
// registers its KRVEditionExpectations.h under the edition's id.
#include "EditionExpectations.h"

#include "KRVEditionExpectations.h"

namespace {
const EditionExpectationsRegistration registration(KRV_EDITION_ID, kKRVEditionExpectations);
}  // namespace
