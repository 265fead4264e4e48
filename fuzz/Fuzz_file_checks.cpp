// Any bytes as a picture, sound or font file: each header check answers without
// reading past the bytes it is given (AddressSanitizer watches) or looping.
#include "engine/assets/ImageFile.h"
#include "engine/assets/MediaFileCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::checkPngStructure(bytes);
    engine::checkWavStructure(bytes);
    engine::checkMp3Structure(bytes);
    engine::checkTtfStructure(bytes);
    return 0;
}
