# Writes the text file INPUT as a C++ header OUTPUT that defines the character array NAME.
file(READ ${INPUT} text)
file(WRITE ${OUTPUT} "#pragma once\n\n// Made by the build from ${NAME}'s source file; edit that one.\ninline constexpr char ${NAME}[] = R\"folvane(${text})folvane\";\n")
