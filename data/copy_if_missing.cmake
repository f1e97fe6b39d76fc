# Copies each file of SRC into DST unless DST already has it.
file(GLOB files LIST_DIRECTORIES false ${SRC}/*)
foreach(f ${files})
  get_filename_component(name ${f} NAME)
  if(NOT EXISTS ${DST}/${name})
    file(COPY ${f} DESTINATION ${DST})
  endif()
endforeach()
