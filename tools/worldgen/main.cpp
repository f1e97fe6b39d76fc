// worldgen <outdir> [--report]: writes the shipped world, ZEP101.DAT and
// CORPNAME.DAT, into <outdir>; with --report it also prints the largest
// companies of each industry for a review.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/worldgen/world.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--report")) {
    std::fprintf(stderr, "usage: worldgen <outdir> [--report]\n");
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    const worldgen::World world = worldgen::Generate();
    WriteFile(dir / "ZEP101.DAT", worldgen::WorldDataFile(world));
    WriteFile(dir / "CORPNAME.DAT", worldgen::CompanyNameFile(world));
    if (argc == 3) std::fputs(worldgen::LargestCompaniesReport(world).c_str(), stdout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "worldgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
