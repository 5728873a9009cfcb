# Says for each translations/*.ts how many of its entries wait for a translation
# (type="unfinished"); run by the target update-translations after lupdate.
file(GLOB ts_files ${TS_DIR}/*.ts)
foreach(ts IN LISTS ts_files)
    file(READ ${ts} text)
    string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${text}")
    list(LENGTH unfinished count)
    get_filename_component(name ${ts} NAME)
    message(STATUS "${name}: ${count} unfinished")
endforeach()
