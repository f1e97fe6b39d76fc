// newsfile SOURCE OUTPUT: writes the news-item file the game ships
// (data/MSCNEWS.DAT) from its plain source (data/news/MSCNEWS.TXT), with
// every body line in its stored form.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "text/news_cipher.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: newsfile SOURCE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "newsfile: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  long bad_line = 0;
  const auto stored = tess::text::ScrambleNewsFile(plain, bad_line);
  if (!stored) {
    std::cerr << "newsfile: " << argv[1] << ":" << bad_line
              << ": only printable ASCII can be stored in a news item\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << *stored;
  if (!out.flush()) {
    std::cerr << "newsfile: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
