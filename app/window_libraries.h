#pragma once
// Every window library the program is built with puts its windows in the window registry
// (window_libraries.cpp is generated from the libraries found at configure time).

namespace brantisol {

void registerWindowLibraries();

}  // namespace brantisol
