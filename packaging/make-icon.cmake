# Renders Tolvane's icon from its SVG at the sizes Windows shows a program at, and packs them
# into one .ico: 16, 32 and 48 pixels as bitmaps, 256 pixels as PNG, the form Windows keeps
# large icons in.
#   cmake -DRSVG_CONVERT=... -DICOTOOL=... -DSVG=icon.svg -DICO=icon.ico -P make-icon.cmake
set(work ${ICO}.sizes)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(bitmaps)
foreach(size 16 32 48 256)
  execute_process(
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${work}/${size}.png ${SVG}
    COMMAND_ERROR_IS_FATAL ANY)
  if(NOT size EQUAL 256)
    list(APPEND bitmaps ${work}/${size}.png)
  endif()
endforeach()
execute_process(
  COMMAND ${ICOTOOL} --create --output=${ICO} ${bitmaps} --raw=${work}/256.png
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${work})
