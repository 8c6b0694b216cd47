# The fuzz targets, shared by the clang project that builds them (targets/) and the smoke runs
# (CMakeLists.txt). Each is targets/<name>.cpp with its seeds in seeds/<name>/.
set(velmar_fuzz_targets
    fuzz_decompress
    fuzz_ini
    fuzz_json
    fuzz_read_names
    fuzz_read_schedule
)
