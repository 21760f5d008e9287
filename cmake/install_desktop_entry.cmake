# Run by "cmake --install": writes the desktop entry with the program's installed path, so the
# desktop's menu starts it even when the prefix's bin/ folder (~/.local/bin) is not on the PATH
# of the desktop session. The prefix is known only now: "--prefix" may differ from the one the
# build was configured with.
#   TALDRIN_DESKTOP_IN  the entry's template;  TALDRIN_DESKTOP_OUT  where to write it first

set(program "${CMAKE_INSTALL_PREFIX}/bin/taldrin")
# The Exec key's rules: the path quoted, with backslash, quote, backquote and dollar escaped
# (and each backslash doubled again as in every desktop entry value); a percent sign doubled.
string(REPLACE "\\" "\\\\\\\\" program "${program}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\\\${special}" program "${program}")
endforeach()
string(REPLACE "%" "%%" program "${program}")
set(TALDRIN_EXEC "\"${program}\"")
configure_file("${TALDRIN_DESKTOP_IN}" "${TALDRIN_DESKTOP_OUT}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${TALDRIN_DESKTOP_OUT}")
