// Draws an edition's images and writes them as PNG files and as the C++
// source of the edition's image table.
//
//   krv_imagegen <edition id> <png folder> [<table source>]
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "EditionRegistry.h"
#include "Raster.h"
#include "TableSource.h"

namespace {

void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Written next to the target and renamed, so a failed run never leaves half a source behind.
void writeSource(const std::filesystem::path& path, const std::string& edition,
                 const std::vector<krvimg::EncodedImage>& images) {
  std::filesystem::create_directories(path.parent_path());
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary);
    krvimg::writeTableSource(out, edition, images);
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, path);
}

int usage() {
  std::cerr << "usage: krv_imagegen <edition id> <png folder> [<table source>]\neditions:";
  for (const std::string& id : krvimg::editionIds()) std::cerr << ' ' << id;
  std::cerr << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) return usage();
  const std::optional<krvimg::Edition> edition = krvimg::findEdition(argv[1]);
  if (!edition) {
    std::cerr << "krv_imagegen: unknown edition \"" << argv[1] << "\"\n";
    return usage();
  }
  try {
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    std::vector<krvimg::EncodedImage> images;
    for (const krvimg::ImageRecipe& recipe : edition->images) {
      images.push_back({recipe.id, krvimg::encodeImage(recipe)});
      writeFile(folder / (std::to_string(recipe.id) + ".png"), images.back().png);
    }
    if (argc == 4) writeSource(argv[3], edition->id, images);
  } catch (const std::exception& e) {
    std::cerr << "krv_imagegen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
