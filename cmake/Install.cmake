# `cmake --install build/release --prefix FOLDER` gives a folder that runs by itself: bin/, include/ and licenses/.
install(TARGETS QvnRun Nexil64 QvnHost RUNTIME DESTINATION bin ARCHIVE DESTINATION lib COMPONENT import EXCLUDE_FROM_ALL)
install(DIRECTORY include/qvnrun DESTINATION include)
install(FILES "${QVN_JSONCPP_SOURCE}/LICENSE" DESTINATION licenses RENAME jsoncpp.txt)
