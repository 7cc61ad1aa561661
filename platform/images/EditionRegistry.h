// The editions the generator draws. Each edition's recipe file, in the images
// folder of its product, registers its list when the program loads; the build
// compiles that file with the edition's id.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ImageRecipe.h"

namespace krvimg {

struct Edition {
  std::string id;
  std::vector<ImageRecipe> images;
};

using RecipeList = std::vector<ImageRecipe> (*)();

// A static one of these in a recipe file registers the edition's list.
struct EditionRegistration {
  EditionRegistration(const char* edition, RecipeList recipes);
};

std::vector<std::string> editionIds();  // sorted
std::optional<Edition> findEdition(std::string_view id);

}  // namespace krvimg
