# cmake -DINPUT=FILE -DOUTPUT=SOURCE.cpp -DHEADER=HEADER.h -DFUNCTION=NAME -P EmbedFile.cmake
# Writes a C++ source that defines `std::string_view NAME()` over the bytes of FILE, so a
# picture the binary needs travels inside it rather than beside it.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.new"
  "// Made by cmake/EmbedFile.cmake from ${INPUT}.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace {\nconst unsigned char kBytes[] = {\n    ${bytes}\n};\n}  // namespace\n\n"
  "std::string_view ${FUNCTION}() { return {reinterpret_cast<const char*>(kBytes), sizeof kBytes}; }\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
