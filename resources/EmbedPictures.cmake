# Turns every picture file NNN-meaning.svg of a folder into a byte array of a
# generated source file, with a table of (number, meaning, text, length)
# closed by an entry numbered 0, and writes a header that names each number
# after its file: 120-global-background.svg gives <prefix>GLOBAL_BACKGROUND
# = 120. Runs when CMake configures; a changed or added picture makes CMake
# configure again.
function(qd_embed_pictures dir output table header prefix)
  file(GLOB _svgs CONFIGURE_DEPENDS ${dir}/*.svg)
  list(SORT _svgs)
  set(_arrays "")
  set(_rows "")
  set(_names "")
  set(_seen "")
  set(_i 0)
  foreach(_f IN LISTS _svgs)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_f})
    get_filename_component(_base ${_f} NAME)
    if(NOT _base MATCHES "^0*([0-9]+)-(.+)\\.svg$")
      message(FATAL_ERROR "Picture file not named NNN-meaning.svg: ${_f}")
    endif()
    set(_id ${CMAKE_MATCH_1})
    set(_meaning ${CMAKE_MATCH_2})
    string(TOUPPER "${prefix}${_meaning}" _name)
    string(MAKE_C_IDENTIFIER "${_name}" _name)
    if(_name IN_LIST _seen)
      message(FATAL_ERROR "Two pictures of ${dir} are both named ${_name}")
    endif()
    list(APPEND _seen ${_name})
    string(APPEND _names "    ${_name} = ${_id},\n")
    file(READ ${_f} _hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _hex "${_hex}")
    # Lines of 32 bytes keep the generated file readable by diff tools.
    string(REPEAT "0x..," 32 _line)
    string(REGEX REPLACE "(${_line})" "\\1\n" _hex "${_hex}")
    string(APPEND _arrays "static const unsigned char p${_i}[] = {\n${_hex}0x00};\n")
    string(APPEND _rows "    {${_id}, \"${_meaning}\", reinterpret_cast<const char*>(p${_i}), sizeof p${_i} - 1},\n")
    math(EXPR _i "${_i} + 1")
  endforeach()
  set(QD_ARRAYS "${_arrays}")
  set(QD_ROWS "${_rows}")
  set(QD_TABLE "${table}")
  file(CONFIGURE OUTPUT ${output} CONTENT "// Generated from the picture files when CMake configures: do not edit.
#include \"EmbeddedPictures.h\"

namespace {
@QD_ARRAYS@
} // namespace

const CEmbeddedPicture @QD_TABLE@[] = {
@QD_ROWS@    {0, nullptr, nullptr, 0},
};
" @ONLY)
  set(QD_NAMES "${_names}")
  get_filename_component(_dirname ${dir} NAME)
  file(CONFIGURE OUTPUT ${header} CONTENT "// Generated from the picture files' names when CMake configures: do not edit.
#pragma once

// The picture numbers, named after their files' meanings.
enum : int {
@QD_NAMES@};
" @ONLY)
endfunction()
