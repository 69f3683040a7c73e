# Builds the pictures and sounds under assets/ into the program: each file's
# bytes are placed in read-only data with .incbin, so nothing is converted
# at build time and a changed file rebuilds only the one generated source.
function(orlimo_embed_assets target assets_dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${assets_dir} ${assets_dir}/*)
  list(FILTER files EXCLUDE REGEX "^(frame|icon)/")  # these ship beside the exe or as resources
  # The 1.5x and 2x picture sets are in too: the program decodes only the
  # set its display's scale needs, and only when it needs it.
  list(SORT files)

  if(WIN32)
    set(section ".section .rdata,\\\"dr\\\"")
  else()
    set(section ".section .rodata")
  endif()

  set(asm "")
  set(decls "")
  set(entries "")
  set(index 0)
  set(depends "")
  foreach(file IN LISTS files)
    set(sym "orlimo_asset_${index}")
    string(APPEND asm "    \"${section}\\n.balign 16\\n.globl ${sym}\\n${sym}:\\n.incbin \\\"${assets_dir}/${file}\\\"\\n.globl ${sym}_end\\n${sym}_end:\\n.byte 0\\n\"\n")
    string(APPEND decls "extern \"C\" const unsigned char ${sym}[];\nextern \"C\" const unsigned char ${sym}_end[];\n")
    string(APPEND entries "    {\"${file}\", ${sym}, ${sym}_end},\n")
    list(APPEND depends ${assets_dir}/${file})
    math(EXPR index "${index} + 1")
  endforeach()

  set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded_assets_data.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Generated from assets/ by the build; do not edit.
#include \"assets/embedded_assets.h\"

#include <algorithm>
#include <iterator>

namespace {

asm(
${asm}    \".text\\n\");

}  // namespace

${decls}
namespace {

struct Entry {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};

const Entry entries[] = {
${entries}    {nullptr, nullptr, nullptr},
};

}  // namespace

std::span<const uint8_t> FindAsset(std::string_view name) {
    for (const Entry* e = entries; e->name; ++e)
        if (name == e->name) return {e->begin, static_cast<std::size_t>(e->end - e->begin)};
    return {};
}
")
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${depends}")
  target_sources(${target} PRIVATE ${source})
endfunction()
