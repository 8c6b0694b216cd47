#include "compress/Lzh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

// LZHUF after Haruyasu Yoshizaki's LZHUF.C (1988), with Haruhiko Okumura's LZSS binary-tree match
// search. The coded bits are those of the original program: the same tree updates, the same match
// choices, the same position tables. Where the original gathered a character's code in a 16-bit
// word (so that a code longer than 16 bits lost its first bits and could not be decoded), the whole
// code is sent here; every stream the original could decode comes out the same.

namespace {

constexpr int N = 4096;                      // ring buffer size
constexpr int F = 60;                        // look-ahead size, the longest match
constexpr int THRESHOLD = 2;                 // a match must be longer than this to be coded as one
constexpr int NIL = N;                       // "no node" in the match trees
constexpr int N_CHAR = 256 - THRESHOLD + F;  // 314 characters: 256 literals and match lengths 3..60
constexpr int T = N_CHAR * 2 - 1;            // 627 nodes of the Huffman tree
constexpr int R = T - 1;                     // its root
constexpr unsigned MAX_FREQ = 0x8000;        // the root count at which all counts are halved

// The upper 6 bits of a match position: code lengths and codes (left-aligned in a byte).
constexpr std::array<std::uint8_t, 64> p_len = {
    0x03, 0x04, 0x04, 0x04, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x06, 0x06, 0x06, 0x06,
    0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07,
    0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07,
    0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08};

constexpr std::array<std::uint8_t, 64> p_code = {
    0x00, 0x20, 0x30, 0x40, 0x50, 0x58, 0x60, 0x68, 0x70, 0x78, 0x80, 0x88, 0x90, 0x94, 0x98, 0x9C,
    0xA0, 0xA4, 0xA8, 0xAC, 0xB0, 0xB4, 0xB8, 0xBC, 0xC0, 0xC2, 0xC4, 0xC6, 0xC8, 0xCA, 0xCC, 0xCE,
    0xD0, 0xD2, 0xD4, 0xD6, 0xD8, 0xDA, 0xDC, 0xDE, 0xE0, 0xE2, 0xE4, 0xE6, 0xE8, 0xEA, 0xEC, 0xEE,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};

// The decoding tables d_code/d_len: for every byte that starts with a position code, the upper 6
// bits it stands for and the code's length. They are the inverse of p_code/p_len.
struct TPositionDecodeTables {
    std::array<std::uint8_t, 256> d_code{};
    std::array<std::uint8_t, 256> d_len{};
};

constexpr TPositionDecodeTables MakePositionDecodeTables() {
    TPositionDecodeTables t;
    for (int upper = 0; upper < 64; ++upper) {
        const int span = 1 << (8 - p_len[upper]);
        for (int b = p_code[upper]; b < p_code[upper] + span; ++b) {
            t.d_code[b] = static_cast<std::uint8_t>(upper);
            t.d_len[b] = p_len[upper];
        }
    }
    return t;
}

constexpr TPositionDecodeTables PositionDecode = MakePositionDecodeTables();
static_assert(PositionDecode.d_code[0x1F] == 0 && PositionDecode.d_len[0x1F] == 3);
static_assert(PositionDecode.d_code[0x20] == 1 && PositionDecode.d_len[0x2F] == 4);
static_assert(PositionDecode.d_code[0xFF] == 63 && PositionDecode.d_len[0xFF] == 8);

// The adaptive Huffman tree shared by encoder and decoder.
class THuffmanTree {
  protected:
    // freq[T] is a sentinel; prnt[T..T+N_CHAR-1] map characters to their leaves.
    std::uint32_t freq[T + 1];
    std::int32_t prnt[T + N_CHAR];
    std::int32_t son[T];  // children of a node: son[i] and son[i] + 1; a leaf holds T + character

    void StartHuff() {
        for (int i = 0; i < N_CHAR; i++) {
            freq[i] = 1;
            son[i] = i + T;
            prnt[i + T] = i;
        }
        int i = 0;
        int j = N_CHAR;
        while (j <= R) {
            freq[j] = freq[i] + freq[i + 1];
            son[j] = i;
            prnt[i] = prnt[i + 1] = j;
            i += 2;
            j++;
        }
        freq[T] = 0xFFFF;
        prnt[R] = 0;
    }

    // Halves all leaf counts (rounding up) and builds the tree anew.
    void Reconst() {
        int j = 0;
        for (int i = 0; i < T; i++) {
            if (son[i] >= T) {
                freq[j] = (freq[i] + 1) / 2;
                son[j] = son[i];
                j++;
            }
        }
        for (int i = 0, n = N_CHAR; n < T; i += 2, n++) {
            const std::uint32_t f = freq[i] + freq[i + 1];
            freq[n] = f;
            int k = n - 1;
            while (f < freq[k]) {
                k--;
            }
            k++;
            const std::size_t moved = static_cast<std::size_t>(n - k);
            std::memmove(&freq[k + 1], &freq[k], moved * sizeof freq[0]);
            freq[k] = f;
            std::memmove(&son[k + 1], &son[k], moved * sizeof son[0]);
            son[k] = i;
        }
        for (int i = 0; i < T; i++) {
            const int k = son[i];
            if (k >= T) {
                prnt[k] = i;
            } else {
                prnt[k] = prnt[k + 1] = i;
            }
        }
    }

    // Counts one more c and restores the order of the counts by exchanging nodes.
    void Update(int c) {
        if (freq[R] == MAX_FREQ) {
            Reconst();
        }
        Climb(prnt[c + T]);
    }

    // Update for a character whose leaf was just reached from the root through path[0..depth)
    // (the root not included). Where no node has to move, the counts on the path are raised
    // without walking up the parent links one by one; from the first node that must move on,
    // Update's own climb takes over.
    void UpdatePath(int c, const std::int32_t* path, int depth) {
        if (freq[R] == MAX_FREQ) {
            Update(c);
            return;
        }
        for (int j = depth - 1; j >= 0; j--) {
            const int node = path[j];
            if (freq[node] + 1 > freq[node + 1]) {
                Climb(node);
                return;
            }
            ++freq[node];
        }
        ++freq[R];
    }

  private:
    // Raises the counts from node c up to the root, exchanging nodes where the order breaks.
    void Climb(int c) {
        do {
            const std::uint32_t k = ++freq[c];
            if (k > freq[c + 1]) {
                // The counts are in ascending order: move c behind the last node that counts less.
                int l = c + 1;
                while (k > freq[++l]) {
                }
                l--;
                freq[c] = freq[l];
                freq[l] = k;

                const int i = son[c];
                prnt[i] = l;
                if (i < T) {
                    prnt[i + 1] = l;
                }
                const int j = son[l];
                son[l] = i;
                prnt[j] = c;
                if (j < T) {
                    prnt[j + 1] = c;
                }
                son[c] = j;
                c = l;
            }
        } while ((c = prnt[c]) != 0);
    }
};

// ---------------------------------------------------------------------------------------------
// Encoder

class TLzhEncoder : private THuffmanTree {
  public:
    explicit TLzhEncoder(TLzhIO& io) : io_(io) {
        // The ring beyond the spaces starts as zeros, as in the original's static buffer; the
        // tail of the input is compared against it, so it is part of the output's identity.
        std::memset(text_buf, 0, sizeof text_buf);
    }

    void Run(TLzhStats* stats) {
        int c = 0;
        int len = 0;
        const int start = N - F;
        for (len = 0; len < F && (c = GetByte()) >= 0; len++) {
            text_buf[start + len] = static_cast<std::uint8_t>(c);
        }
        if (len == 0) {
            return;
        }
        StartHuff();
        InitTree();
        int s = 0;
        int r = start;
        std::memset(text_buf, ' ', static_cast<std::size_t>(start));
        for (int i = 1; i <= F; i++) {
            InsertNode(r - i);
        }
        InsertNode(r);
        do {
            if (match_length > len) {
                match_length = len;
            }
            if (match_length <= THRESHOLD) {
                match_length = 1;
                EncodeChar(text_buf[r]);
            } else {
                EncodeChar(static_cast<unsigned>(255 - THRESHOLD + match_length));
                EncodePosition(static_cast<unsigned>(match_position));
            }
            const int last_match_length = match_length;
            int i = 0;
            for (; i < last_match_length && (c = GetByte()) >= 0; i++) {
                DeleteNode(s);
                text_buf[s] = static_cast<std::uint8_t>(c);
                if (s < F - 1) {
                    text_buf[s + N] = static_cast<std::uint8_t>(c);
                }
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                InsertNode(r);
            }
            while (i++ < last_match_length) {
                DeleteNode(s);
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                if (--len) {
                    InsertNode(r);
                }
            }
        } while (len > 0);
        EncodeEnd();
        if (stats != nullptr) {
            stats->LongestCode = longest_code_;
        }
    }

  private:
    TLzhIO& io_;

    // The ring, its first F - 1 bytes repeated behind it, and room for 8-byte compares.
    std::uint8_t text_buf[N + F + 8];
    // The match trees: child[p][Left] and child[p][Right] are node p's smaller and greater
    // strings; child[N + 1 + c][Right] is the root of the tree of strings starting with c.
    static constexpr int Left = 0;
    static constexpr int Right = 1;
    std::int16_t child[N + 257][2];
    std::int16_t& lson(int p) { return child[p][Left]; }
    std::int16_t& rson(int p) { return child[p][Right]; }
    std::int16_t dad[N + 1];
    int match_position = 0;
    int match_length = 0;

    std::uint8_t in_[LzhBufferSize];
    std::size_t in_pos_ = 0;
    std::size_t in_len_ = 0;
    bool in_end_ = false;

    std::uint8_t out_[LzhBufferSize + 8];
    std::size_t out_pos_ = 0;
    std::uint64_t put_bits_ = 0;  // the low put_count_ bits are waiting to be written
    int put_count_ = 0;
    int longest_code_ = 0;

    int GetByte() {
        if (in_pos_ == in_len_) {
            if (in_end_) {
                return -1;
            }
            in_len_ = io_.ReadBlock(in_, LzhBufferSize);
            in_pos_ = 0;
            if (in_len_ == 0) {
                in_end_ = true;
                return -1;
            }
        }
        return in_[in_pos_++];
    }

    void InitTree() {
        for (int i = N + 1; i <= N + 256; i++) {
            rson(i) = NIL;
        }
        for (int i = 0; i < N; i++) {
            dad[i] = NIL;
        }
    }

    static std::uint64_t Load8(const std::uint8_t* at) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, 8);
        return word;
    }

    // Of two different 8-byte words loaded from memory: the index of their first different byte,
    // and whether the key's byte there is the greater.
    static int FirstDifferentByte(std::uint64_t key, std::uint64_t node) {
        if constexpr (std::endian::native == std::endian::little) {
            return std::countr_zero(key ^ node) >> 3;
        } else {
            return std::countl_zero(key ^ node) >> 3;
        }
    }
    static bool KeyByteGreater(std::uint64_t key, std::uint64_t node) {
        if constexpr (std::endian::native == std::endian::little) {
            // In byte-swapped words the first different byte is the most significant one.
            return __builtin_bswap64(key) > __builtin_bswap64(node);
        } else {
            return key > node;
        }
    }

    // The first index i in start..F-1 where key[i] != node[i], else F; the bytes before start
    // are known to be equal. greater tells whether key[i] > node[i].
    static int CompareStrings(const std::uint8_t* key, const std::uint8_t* node, int start,
                              bool& greater) {
        for (int i = start; i < F; i += 8) {
            const std::uint64_t a = Load8(key + i);
            const std::uint64_t b = Load8(node + i);
            if (a != b) {
                greater = KeyByteGreater(a, b);
                return std::min(i + FirstDifferentByte(a, b), F);
            }
        }
        return F;
    }

    // Inserts the string at r into its tree and finds the longest match (the nearest of equals).
    //
    // The strings of a subtree lie between the last nodes passed on the right and on the left, so
    // they share with the key at least the shorter of the key's common prefixes with those two:
    // comparing starts there. (Byte 0 is the tree's own.) While a node is compared, both its
    // children and their first 8 bytes to compare are already being loaded.
    void InsertNode(int r) {
        const std::uint8_t* key = &text_buf[r];
        rson(r) = lson(r) = NIL;
        match_length = 0;
        const int root = N + 1 + key[0];
        int p = rson(root);
        if (p == NIL) {
            rson(root) = static_cast<std::int16_t>(r);
            dad[r] = static_cast<std::int16_t>(root);
            return;
        }
        int prefix_low = 1;
        int prefix_high = 1;
        int length = 0;  // the match so far, kept in registers
        int position = 0;
        // p's 8 bytes at offset at, and the key's.
        int at = 1;
        std::uint64_t key_word = Load8(key + 1);
        std::uint64_t node_word = Load8(&text_buf[p + 1]);
        for (;;) {
            // The comparison of p's children may start where p's does: they share that prefix too.
            const int start = std::min(prefix_low, prefix_high);
            const int left = lson(p);
            const int right = rson(p);
            const std::uint64_t child_key_word = Load8(key + start);
            const std::uint64_t left_word = Load8(&text_buf[left + start]);  // NIL reads slack
            const std::uint64_t right_word = Load8(&text_buf[right + start]);

            int i = F;
            bool greater = false;
            if (key_word != node_word) {
                i = std::min(at + FirstDifferentByte(key_word, node_word), F);
                greater = KeyByteGreater(key_word, node_word);
            } else {
                i = CompareStrings(key, &text_buf[p], at + 8, greater);
            }
            const int here = ((r - p) & (N - 1)) - 1;
            if (i >= F) {
                position = here;
                length = i;
                break;
            }
            // A longer match, or the nearest of equally long ones.
            const bool take = i > THRESHOLD && (i > length || (i == length && here < position));
            position = take ? here : position;
            length = take ? i : length;
            prefix_low = greater ? i : prefix_low;
            prefix_high = greater ? prefix_high : i;
            const int next = greater ? right : left;
            if (next == NIL) {
                child[p][greater ? Right : Left] = static_cast<std::int16_t>(r);
                dad[r] = static_cast<std::int16_t>(p);
                match_length = length;
                match_position = position;
                return;
            }
            p = next;
            node_word = greater ? right_word : left_word;
            key_word = child_key_word;
            at = start;
        }
        match_length = length;
        match_position = position;
        // A full-length match: r takes p's place in the tree.
        dad[r] = dad[p];
        lson(r) = lson(p);
        rson(r) = rson(p);
        dad[lson(p)] = r;
        dad[rson(p)] = r;
        if (rson(dad[p]) == p) {
            rson(dad[p]) = r;
        } else {
            lson(dad[p]) = r;
        }
        dad[p] = NIL;
    }

    void DeleteNode(int p) {
        if (dad[p] == NIL) {
            return;
        }
        int q = 0;
        if (rson(p) == NIL) {
            q = lson(p);
        } else if (lson(p) == NIL) {
            q = rson(p);
        } else {
            q = lson(p);
            if (rson(q) != NIL) {
                do {
                    q = rson(q);
                } while (rson(q) != NIL);
                rson(dad[q]) = lson(q);
                dad[lson(q)] = dad[q];
                lson(q) = lson(p);
                dad[lson(p)] = q;
            }
            rson(q) = rson(p);
            dad[rson(p)] = q;
        }
        dad[q] = dad[p];
        if (rson(dad[p]) == p) {
            rson(dad[p]) = q;
        } else {
            lson(dad[p]) = q;
        }
        dad[p] = NIL;
    }

    // Appends the low count bits of code, most significant first (count <= 32).
    void PutCode(int count, std::uint32_t code) {
        put_bits_ = (put_bits_ << count) | code;
        put_count_ += count;
        if (put_count_ >= 32) {
            put_count_ -= 32;
            const auto word = static_cast<std::uint32_t>(put_bits_ >> put_count_);
            out_[out_pos_] = static_cast<std::uint8_t>(word >> 24);
            out_[out_pos_ + 1] = static_cast<std::uint8_t>(word >> 16);
            out_[out_pos_ + 2] = static_cast<std::uint8_t>(word >> 8);
            out_[out_pos_ + 3] = static_cast<std::uint8_t>(word);
            out_pos_ += 4;
            if (out_pos_ >= LzhBufferSize) {
                io_.WriteBlock(out_, LzhBufferSize);
                out_pos_ -= LzhBufferSize;
                std::memcpy(out_, out_ + LzhBufferSize, out_pos_);
            }
        }
    }

    void EncodeChar(unsigned c) {
        // From the leaf up to the root: each node's parity says which child it is. The depth of
        // a tree whose counts stay below 0x8000 is far below 64.
        std::uint64_t code = 0;
        int length = 0;
        int k = prnt[c + T];
        do {
            code |= static_cast<std::uint64_t>(k & 1) << length;
            length++;
        } while ((k = prnt[k]) != R);
        if (length > 32) {
            PutCode(length - 32, static_cast<std::uint32_t>(code >> 32));
            PutCode(32, static_cast<std::uint32_t>(code));
        } else {
            PutCode(length, static_cast<std::uint32_t>(code));
        }
        longest_code_ = std::max(longest_code_, length);
        Update(static_cast<int>(c));
    }

    void EncodePosition(unsigned c) {
        const unsigned upper = c >> 6;
        const int length = p_len[upper];
        PutCode(length + 6,
                ((static_cast<std::uint32_t>(p_code[upper]) >> (8 - length)) << 6) | (c & 0x3F));
    }

    // Writes the waiting bits, the last byte padded with zero bits, and the rest of the buffer.
    void EncodeEnd() {
        while (put_count_ >= 8) {
            put_count_ -= 8;
            out_[out_pos_++] = static_cast<std::uint8_t>(put_bits_ >> put_count_);
        }
        if (put_count_ > 0) {
            out_[out_pos_++] = static_cast<std::uint8_t>(put_bits_ << (8 - put_count_));
            put_count_ = 0;
        }
        std::size_t done = 0;
        while (done < out_pos_) {
            const std::size_t n = std::min(LzhBufferSize, out_pos_ - done);
            io_.WriteBlock(out_ + done, n);
            done += n;
        }
        out_pos_ = 0;
    }
};

// ---------------------------------------------------------------------------------------------
// Decoder

// Thrown inside the decoder when the input has run out well past its end.
struct TInputExhausted {};

// The decoder's input: a bit buffer over a byte buffer that is refilled from the caller.
class TBitInput {
  public:
    explicit TBitInput(TLzhIO& io) : io_(io) {}

    // Tops bits up to more than 56 valid bits (most significant first, zeros below them).
    void Fill(std::uint64_t& bits, int& count) {
        if (pos_ + 8 <= len_) {
            const int take = (64 - count) >> 3;  // whole bytes that fit
            std::uint64_t word = 0;
            std::memcpy(&word, in_ + pos_, 8);
            if constexpr (std::endian::native == std::endian::little) {
                word = __builtin_bswap64(word);
            }
            word >>= 64 - 8 * take;
            bits |= word << (64 - count - 8 * take);
            pos_ += static_cast<std::size_t>(take);
            count += 8 * take;
            return;
        }
        while (count <= 56) {
            bits |= static_cast<std::uint64_t>(NextByte()) << (56 - count);
            count += 8;
        }
    }

  private:
    // A sound stream never needs a byte past its end; the bit buffer may read up to 8 ahead.
    static constexpr int MaxBytesPastEnd = 16;

    TLzhIO& io_;
    std::uint8_t in_[LzhBufferSize];
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool end_ = false;
    int bytes_past_end_ = 0;

    std::uint8_t NextByte() {
        if (pos_ == len_) {
            if (!end_) {
                len_ = io_.ReadBlock(in_, LzhBufferSize);
                pos_ = 0;
                end_ = len_ == 0;
            }
            if (end_) {
                // A missing tail reads as zero bits, but not for ever.
                if (++bytes_past_end_ > MaxBytesPastEnd) {
                    throw TInputExhausted{};
                }
                return 0;
            }
        }
        return in_[pos_++];
    }
};

class TLzhDecoder : private THuffmanTree {
  public:
    explicit TLzhDecoder(TLzhIO& io) : io_(io), input_(io) {
        // The 4096 bytes before the output stand for the ring as it starts: N - F spaces at the
        // ring positions a match can reach first, zeros at the F positions behind them.
        std::memset(window_, 0, F);
        std::memset(window_ + F, ' ', N - F);
    }

    std::uint64_t Run(std::uint64_t size) {
        if (size == 0) {
            return 0;
        }
        StartHuff();
        std::uint64_t bits = 0;  // kept in registers: the next bits, most significant first
        int count = 0;
        std::uint8_t* out = window_ + N;  // where the next byte goes
        std::uint8_t* const full = window_ + N + LzhBufferSize;
        std::uint64_t produced = 0;
        try {
            while (produced < size) {
                unsigned c = static_cast<unsigned>(son[R]);
                int depth = 0;
                while (c < T) {
                    if (count == 0) {
                        input_.Fill(bits, count);
                    }
                    c += static_cast<unsigned>(bits >> 63);
                    path_[depth++] = static_cast<std::int32_t>(c);
                    c = static_cast<unsigned>(son[c]);
                    bits <<= 1;
                    count--;
                }
                c -= T;
                UpdatePath(static_cast<int>(c), path_, depth);
                if (c < 256) {
                    *out++ = static_cast<std::uint8_t>(c);
                    produced++;
                } else {
                    if (count < 14) {
                        input_.Fill(bits, count);
                    }
                    const unsigned lead = static_cast<unsigned>(bits >> 56);
                    const int codeLength = PositionDecode.d_len[lead];
                    const unsigned lower = static_cast<unsigned>(bits << codeLength >> 58);
                    bits <<= codeLength + 6;
                    count -= codeLength + 6;
                    const unsigned distance =
                        ((static_cast<unsigned>(PositionDecode.d_code[lead]) << 6) | lower) + 1;
                    const unsigned length = c - 255 + THRESHOLD;
                    const std::uint8_t* from = out - distance;
                    if (distance >= 8) {
                        // 8-byte steps that each read only bytes already in place.
                        for (unsigned k = 0; k < length; k += 8) {
                            std::memcpy(out + k, from + k, 8);
                        }
                    } else {
                        for (unsigned k = 0; k < length; k++) {
                            out[k] = from[k];
                        }
                    }
                    out += length;
                    produced += length;
                }
                if (out >= full) {
                    io_.WriteBlock(window_ + N, LzhBufferSize);
                    // Keep the last N bytes as history, and what ran past the buffer.
                    const std::size_t over = static_cast<std::size_t>(out - full);
                    std::memmove(window_, full - N, N + over);
                    out = window_ + N + over;
                }
            }
        } catch (const TInputExhausted&) {
            // What was decoded is written; the caller's size check reports the shortfall.
        }
        if (out > window_ + N) {
            io_.WriteBlock(window_ + N, static_cast<std::size_t>(out - (window_ + N)));
        }
        return produced;
    }

  private:
    TLzhIO& io_;
    TBitInput input_;
    std::int32_t path_[T];  // the nodes passed on the way down to a leaf (a path has fewer than T)
    // N bytes of history, then the output buffer, with room for a match that runs past it and
    // for the 8-byte copy steps.
    std::uint8_t window_[N + LzhBufferSize + F + 8];
};

template <typename Coder>
std::unique_ptr<Coder> MakeCoder(TLzhIO& io) {
    try {
        return std::make_unique<Coder>(io);
    } catch (const std::bad_alloc&) {
        throw ElzhException(LzhNoMemoryMessage);
    }
}

}  // namespace

void LzhEncode(TLzhIO& io, TLzhStats* stats) {
    MakeCoder<TLzhEncoder>(io)->Run(stats);
}

std::uint64_t LzhDecode(TLzhIO& io, std::uint64_t size) {
    return MakeCoder<TLzhDecoder>(io)->Run(size);
}
