# Writes OUTPUT, a C++ source defining the bytes of INPUT as
# images::k<NAME>Bytes and its length as images::k<NAME>Size.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "#include \"screen/images/embedded_images.h\"\n\nnamespace images {\nextern const unsigned char ${NAME}_bytes[${size}] = {\n${bytes}\n};\nextern const std::size_t ${NAME}_size = ${size};\n}  // namespace images\n")
