// vkcal's container commands: pack, unpack and info.

#include <iostream>
#include <string>
#include <vector>

#include "VkcalCommand.h"
#include "compress/Stream.h"
#include "compress/Tlzrw1.h"
#include "model/FileBytes.h"
#include "model/SafeFile.h"

namespace {

std::vector<std::uint8_t> ReadInput(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string failure;
    if (!ReadFileBytes(path, bytes, failure)) {
        throw VkcalFailure("cannot read " + path + ": " + failure);
    }
    return bytes;
}

void WriteOutput(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    tSafeFile file(path, "", false);
    if (!file.Save(bytes)) {
        throw VkcalFailure("cannot write " + path + ": " + file.FailureText());
    }
}

std::vector<std::uint8_t> Pack(const std::vector<std::uint8_t>& payload, TCompressMode mode) {
    return CompressBytes(payload, mode);
}

// Throws the component's exception when the container is damaged.
std::vector<std::uint8_t> Unpack(const std::vector<std::uint8_t>& container) {
    std::vector<std::uint8_t> payload;
    DecompressBytes(container, payload);
    return payload;
}

int RunPack(const std::vector<std::string>& args) {
    if (args.size() != 3 || (args[0] != "good" && args[0] != "fast")) {
        throw VkcalFailure("usage: vkcal pack good|fast IN OUT");
    }
    const TCompressMode mode = args[0] == "good" ? TCompressMode::Good : TCompressMode::Fast;
    WriteOutput(args[2], Pack(ReadInput(args[1]), mode));
    return 0;
}

int RunUnpack(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        throw VkcalFailure("usage: vkcal unpack IN OUT");
    }
    WriteOutput(args[1], Unpack(ReadInput(args[0])));
    return 0;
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
    const std::vector<std::uint8_t> file = ReadInput(args[0]);
    const std::uint32_t id = file.size() >= 4 ? LittleEndian32(file.data()) : 0;
    if (id != Lzrw1LzhID && id != Lzrw1Lzrw1KHID) {
        throw VkcalFailure(args[0] + " is not a compressed container (no LZH or LZRW1/KH header)");
    }
    // Decoding first: a damaged container is a failure, not half a description.
    const std::vector<std::uint8_t> payload = Unpack(file);
    std::cout << "method: " << (id == Lzrw1LzhID ? "LZH" : "LZRW1/KH") << "\n"
              << "stored size: " << file.size() << "\n"
              << "original size: " << LittleEndian32(file.data() + 4) << "\n";
    for (const VkcalPayloadDescriber describe : VkcalPayloadDescribers()) {
        if (describe(payload, std::cout)) {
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
