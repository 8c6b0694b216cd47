// vkcal's container commands: pack, unpack and info.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "VkcalCommand.h"
#include "VkcalFiles.h"
#include "compress/Stream.h"
#include "compress/Tlzrw1.h"
#include "model/Errors.h"

namespace {

// Failures are the numbered errors the program shows: -8 when compressing fails, -17 when a
// container cannot be read or decoded, and for info those of the file it describes.

// The payload of a container; false after error -17 with the component's text.
bool Unpack(const std::vector<std::uint8_t>& container, std::vector<std::uint8_t>& payload) {
    try {
        DecompressBytes(container, payload);
        return true;
    } catch (const std::exception& failure) {
        SayError(-17, failure.what());
        return false;
    }
}

int RunPack(const std::vector<std::string>& args) {
    if (args.size() != 3 || (args[0] != "good" && args[0] != "fast")) {
        throw VkcalFailure("usage: vkcal pack good|fast IN OUT");
    }
    const TCompressMode mode = args[0] == "good" ? TCompressMode::Good : TCompressMode::Fast;
    std::vector<std::uint8_t> payload;
    if (!ReadWhole(args[1], payload, -8)) {
        return 1;
    }
    std::vector<std::uint8_t> container;
    try {
        container = CompressBytes(payload, mode);
    } catch (const std::exception& failure) {
        SayError(-8, failure.what());
        return 1;
    }
    return WriteWhole(args[2], container, -8) ? 0 : 1;
}

int RunUnpack(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        throw VkcalFailure("usage: vkcal unpack IN OUT");
    }
    std::vector<std::uint8_t> container;
    std::vector<std::uint8_t> payload;
    if (!ReadWhole(args[0], container, -17) || !Unpack(container, payload)) {
        return 1;
    }
    return WriteWhole(args[1], payload, -17) ? 0 : 1;
}

std::uint32_t LittleEndian32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) |
           (static_cast<std::uint32_t>(bytes[3]) << 24);
}

int RunInfo(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        throw VkcalFailure("usage: vkcal info FILE");
    }
    const std::string& path = args[0];
    std::vector<std::uint8_t> file;
    if (!ReadWhole(path, file, ReadErrorFor(path))) {
        return 1;
    }
    if (!HasContainerHeader(file)) {
        SayError(NotValidErrorFor(path), path);  // what the program says of a foreign file
        return 1;
    }
    // Decoding first: a damaged container is a failure, not half a description.
    std::vector<std::uint8_t> payload;
    if (!Unpack(file, payload)) {
        return 1;
    }
    const std::uint32_t id = LittleEndian32(file.data());
    std::cout << "method: " << (id == Lzrw1LzhID ? "LZH" : "LZRW1/KH") << "\n"
              << "stored size: " << file.size() << "\n"
              << "original size: " << LittleEndian32(file.data() + 4) << "\n";
    for (const VkcalPayloadDescriber describe : VkcalPayloadDescribers()) {
        if (describe(payload, path, std::cout)) {
            break;
        }
    }
    return 0;
}

const VkcalRegistration pack{{"pack", "good|fast IN OUT",
                              "compress file IN into the container OUT (LZH or LZRW1/KH)",
                              RunPack}};
const VkcalRegistration unpack{
    {"unpack", "IN OUT", "restore the payload of the container IN into OUT", RunUnpack}};
const VkcalRegistration info{
    {"info", "FILE", "describe a container: method, stored and original size", RunInfo}};

}  // namespace
