// What is wrong with a file the program cannot use, said in the player's
// words for the diagnostic of an error notice: which file, what is wrong
// and where.
#pragma once

#include <cstdint>
#include <string>

namespace tess {

// "the company-name file CORPNAME.DAT is damaged: a number in it is outside
// what the game allows (line 2: ...)": the bracketed words say where.
// `file` names the file as the player knows it; `where` (may be empty) tells
// where in the file; `problem`, when given, says what is wrong in place of
// the error number's general words.
std::string FileProblem(const std::string& file, int32_t number, const std::string& where = {},
                        const std::string& problem = {});

// A place in a file for FileProblem: "line 12: " and the line's text (its
// first 80 characters); empty when there is no line.
std::string FileLine(int32_t number, const std::string& line);

}  // namespace tess
