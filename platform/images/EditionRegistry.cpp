/*
 * Keeps a map from edition id to the function that builds its recipes. Registration objects fill
 * it, and findEdition calls the stored function, so a list is built afresh on each successful
 * lookup and not at registration.
 */
#include "EditionRegistry.h"

#include <map>
#include <stdexcept>

namespace krvimg {

namespace {

// Built on first use, so registrations from any file's static initialisers find it.
std::map<std::string, RecipeList, std::less<>>& registry() {
  static std::map<std::string, RecipeList, std::less<>> editions;
  return editions;
}

}  // namespace

EditionRegistration::EditionRegistration(const char* edition, RecipeList recipes) {
  // emplace leaves an existing entry alone and reports false; thrown from a static initialiser,
  // the exception ends the program.
  if (!registry().emplace(edition, recipes).second)
    throw std::logic_error(std::string("edition registered twice: ") + edition);
}

std::vector<std::string> editionIds() {
  std::vector<std::string> ids;
  for (const auto& entry : registry()) ids.push_back(entry.first);
  return ids;
}

std::optional<Edition> findEdition(std::string_view id) {
  const auto found = registry().find(id);
  if (found == registry().end()) return std::nullopt;
  return Edition{found->first, found->second()};
}

}  // namespace krvimg
