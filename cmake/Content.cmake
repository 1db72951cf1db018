# Packs source content into build/content/. Plain JSON resources (scenes, templates, layouts)
# are copied as they are; generated content adds its own steps to cadence_pack.
add_custom_target(cadence_pack ${CADENCE_CONTENT_ALL}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CADENCE_CONTENT_DIR}/Resources
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CADENCE_CONTENT_DIR}/StreamingAssets
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/resources
          ${CADENCE_CONTENT_DIR}/Resources
  COMMENT "Packing resources into ${CADENCE_CONTENT_DIR}"
  VERBATIM)

# The fonts text is drawn with, taken as the system ships them (Debian's fonts-noto-core and
# fonts-noto-cjk) and packed under Resources/Fonts/, so the game reads no system font folder.
set(cadence_font_outputs)
foreach(font NotoSans-Regular.ttf NotoSansArabic-Regular.ttf NotoSansThai-Regular.ttf
             NotoSansCJK-Regular.ttc)
  string(MAKE_C_IDENTIFIER ${font} font_var)
  find_file(CADENCE_FONT_${font_var} ${font} REQUIRED
            PATHS /usr/share/fonts PATH_SUFFIXES truetype/noto opentype/noto NO_DEFAULT_PATH)
  set(out ${CADENCE_CONTENT_DIR}/Resources/Fonts/${font})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${CADENCE_FONT_${font_var}} ${out}
    DEPENDS ${CADENCE_FONT_${font_var}}
    COMMENT "Packing the font ${font}"
    VERBATIM)
  list(APPEND cadence_font_outputs ${out})
endforeach()
add_custom_target(cadence_fonts DEPENDS ${cadence_font_outputs})
add_dependencies(cadence_pack cadence_fonts)

# What the content server serves besides song audio: the review-state file (naming this
# version) and the advertisement-revenue thresholds, whose default copy also ships in
# Resources/LocalData.
if(CADENCE_BUILD_CONTENT)
  configure_file(${CMAKE_SOURCE_DIR}/assets/server/marivel/isReview_GP.json.in
                 ${CADENCE_CONTENT_DIR}/server/marivel/isReview_GP.json @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/assets/resources/LocalData/Orvanta.json
                 ${CADENCE_CONTENT_DIR}/server/android/public/Orvanta.json.txt COPYONLY)
endif()

# The integrity manifest of everything packed, written once every packing step has run
# (those steps hook into cadence_pack).
add_custom_target(cadence_manifest ${CADENCE_CONTENT_ALL}
  COMMAND ${CMAKE_COMMAND} -DCONTENT_DIR=${CADENCE_CONTENT_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/WriteManifest.cmake
  COMMENT "Writing the content manifest"
  VERBATIM)
add_dependencies(cadence_manifest cadence_pack)
