/*
 * Lists two fixed editions and builds the one asked for; any other id yields nullopt.
 */
#include "ImageRecipe.h"

namespace krvimg {

std::vector<std::string> editionIds() { return {"quillonHX", "quillon"}; }

std::optional<Edition> findEdition(std::string_view id) {
  if (id == "quillonHX") return makeQuillonHXEdition();
  if (id == "quillon") return makeQuillonEdition();
  return std::nullopt;
}

}  // namespace krvimg
