// Digit masks: how amounts, prices and rates are turned into text.
#pragma once

#include <string>
#include <string_view>

namespace tess::text {

// Formats `value` by a digit mask such as "* ###,.00", "############.00",
// "0#.00" or "##.#".
//
//  - "*" at the start takes the next character as the fill: the result is
//    padded on the left with it to the length of the whole mask (the "*" and
//    the fill count as two places, so "* ###.0" gives 7 characters). A mask
//    without "*" is not padded: "####.00" of 5 is "5.00".
//  - "#" is a digit place; "0" forces a digit in its place and in every place
//    to its right before the point ("0#.00" of 5.25 is "05.25"). A number
//    below 1 still shows one "0" before the point ("0.50").
//  - "," anywhere before the point groups the whole part in thousands and
//    counts as one place.
//  - The places after "." give the number of decimals shown, each always
//    shown ("##.#" of 2 is "2.0"). The value is rounded there half away from
//    zero, taken on its 15-digit decimal form (2.675 -> "2.68").
//  - A negative value gets "-" just before its first digit; a value that
//    rounds to zero shows no sign.
//  - A number wider than the mask is shown in full, so texts never lose
//    digits; callers that need a column keep the last characters.
//
// Any other character in the mask raises Illegal function call (5).
std::string Using(std::string_view mask, double value);

// What Val reads back from Using(mask, value) for a mask of `decimals`
// decimals (0..9) without thousands grouping ("* #############.00" gives 2):
// the value rounded half away from zero on its 15-digit decimal form, so
// 1.005 becomes 1.01. Arithmetic, except near a tie or for large values,
// where it takes the text path itself; either way it returns exactly what
// the text path returns.
double RoundUsing(double value, int decimals);

}  // namespace tess::text
