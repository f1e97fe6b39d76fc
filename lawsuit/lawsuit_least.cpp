// The lawsuit module, in its least form: it takes the program folder from its
// command line and leaves the case exchange file as the main program wrote it,
// so every suit stays in progress ("N") until the module decides suits.
#include <cstdio>
#include <string>

int main(int argc, char**) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: lawsuit <program folder>\n");
    return 2;
  }
  return 0;
}
