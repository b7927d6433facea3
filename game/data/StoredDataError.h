#pragma once
// Raised when a stored value cannot be what the game wrote (a date text that is not a decimal
// integer). The game never writes such text, so there is nothing sensible to recover to: the
// operation in progress ends, and the frame or routine that ran it catches this and goes on.
#include <stdexcept>
#include <string>

namespace pawvilla {

class StoredDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pawvilla
