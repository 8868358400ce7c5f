// The libFuzzer program of one fuzz target (QUORVANT_FUZZ_TARGET names its
// function in fuzztargets.h): an input for which a property does not hold
// aborts, and libFuzzer keeps it.
#include "fuzztargets.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!quorvant::fuzz::QUORVANT_FUZZ_TARGET(bytes))
        std::abort();
    return 0;
}
