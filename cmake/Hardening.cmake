# The hardening Debian builds its packages with: fortified libc calls where the compiler
# optimises (fortifying needs it), stack protection, and the dynamic linker resolving every
# symbol at start with the relocations then read-only (bindnow, relro).
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
if(NOT TIDY_FUZZ)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
