#pragma once
// The cipher object the log-in, staff and SMS windows share: created by class identifier on
// first use and kept until the program ends.

namespace kestrova {
class _clsCipher;
}

namespace shell {

// Error 429 when the class library's classes are not registered.
kestrova::_clsCipher& BlowfishCipher();

}  // namespace shell
