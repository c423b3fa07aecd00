#pragma once
// Names of the cases of a parameterised test, made from what each case is: a CTest name holds
// the case's name, and it must stay the same from one build to the next so that a failed case
// can be found and run again by name.

#include <initializer_list>
#include <string>
#include <string_view>

namespace testsupport {

// A text as a case name: letters and digits stay, a space becomes '_', other characters are
// spelled out ("Dot", "Cr", "Lf", ...) or given as their byte in hexadecimal; "Empty" for none.
std::string caseName(std::string_view text);

// The names of several parts of a case joined with '_'.
std::string caseName(std::initializer_list<std::string_view> parts);

}  // namespace testsupport
