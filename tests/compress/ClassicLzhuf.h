/*
 * Compresses and decompresses byte vectors in memory with a 4096-byte sliding ring, searched
 * through a binary tree of strings, and an adaptive Huffman tree over literals and match lengths.
 * Encode fills the ring with spaces and reads up to 60 look-ahead bytes. At each step it emits
 * either a literal, or a length code followed by a position code, and updates the tree counts
 * after every symbol. Decode rebuilds the same ring and the same adaptive tree from the bits, so
 * both sides must start from StartHuff and handle symbols in the same order. Bits are packed most
 * significant first through the 16-bit buffers putbuf and getbuf.
 */
#pragma once
// A line-by-line rendering of the 1988 LZHUF.C (Okumura / Yoshizaki) as it ran with 16-bit ints,
// working on memory instead of files. It is the yardstick for the codec's output: slow, plain, and
// with the original's fault left in (a character code is gathered in a 16-bit word, so codes
// longer than 16 bits lose their first bits).

#include <cstdint>
#include <cstring>
#include <vector>

namespace classic {

// All coder state lives in members, so one object runs one Encode or Decode at a time. Each call
// resets the state it uses before starting.
class Lzhuf {
  public:
    // Encode(): the coded bits only (the original's 4-byte size prefix is left out).
    std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t>& input) {
        // in_ points at the caller's vector, which must outlive the call.
        in_ = &input;
        in_pos_ = 0;
        out_.clear();
        if (input.empty()) {
            return out_;
        }
        // A previous Encode may have left bits in the buffer.
        putbuf = 0;
        putlen = 0;
        int i, c, len, r, s, last_match_length;
        StartHuff();
        InitTree();
        s = 0;
        // r = N - F = 4036 puts the first look-ahead at the end of the ring. s is the oldest
        // position, which is overwritten next.
        r = N - F;
        // The spaces give early matches something to refer to: the input "   " is coded as one
        // match against them.
        for (i = s; i < r; i++)
            text_buf[i] = ' ';
        // len counts the look-ahead bytes. It is shorter than F when the input is short.
        for (len = 0; len < F && (c = getc()) != -1; len++)
            text_buf[r + len] = (unsigned char)c;
        // Inserts the F strings just before r, then r itself. That last insert sets match_length
        // and match_position for the first symbol.
        for (i = 1; i <= F; i++)
            InsertNode(r - i);
        InsertNode(r);
        do {
            // Near the end of the input, a match cannot be longer than the look-ahead that
            // remains.
            if (match_length > len)
                match_length = len;
            // Matches of THRESHOLD (2) bytes or fewer go out as a literal. match_length = 1 then
            // advances one byte.
            if (match_length <= THRESHOLD) {
                match_length = 1;
                EncodeChar(text_buf[r]);
            } else {
                // Lengths follow the 256 byte values: length 3 becomes symbol 256, and length 60
                // becomes 313, which is N_CHAR - 1.
                EncodeChar(255 - THRESHOLD + match_length);
                EncodePosition(match_position);
            }
            last_match_length = match_length;
            // For each byte read, the oldest string leaves the tree and the new byte takes its
            // place. Inserting the string at r also finds the next match.
            for (i = 0; i < last_match_length && (c = getc()) != -1; i++) {
                DeleteNode(s);
                text_buf[s] = (unsigned char)c;
                // The first F-1 ring bytes are mirrored past N, so InsertNode can read text_buf[p
                // + i] up to index N + F - 2 without wrapping.
                if (s < F - 1)
                    text_buf[s + N] = (unsigned char)c;
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                InsertNode(r);
            }
            // Once the input has ended, the window still advances for the rest of the match while
            // len shrinks. Strings are inserted only while look-ahead remains.
            while (i++ < last_match_length) {
                DeleteNode(s);
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                if (--len)
                    InsertNode(r);
            }
        } while (len > 0);
        // Flushes the partly filled last byte, with its unused low bits left as zero.
        if (putlen)
            out_.push_back((std::uint8_t)(putbuf >> 8));
        return out_;
    }

    // textsize is needed because the bits carry no end marker. The last match is written whole, so
    // the output can run up to F - 1 bytes past textsize.
    std::vector<std::uint8_t> Decode(const std::vector<std::uint8_t>& coded, std::size_t textsize) {
        in_ = &coded;
        in_pos_ = 0;
        out_.clear();
        getbuf = 0;
        getlen = 0;
        if (textsize == 0)
            return out_;
        int i, j, k, r, c;
        std::size_t count;
        // The tree must start exactly as the encoder's did, and the ring must hold the same
        // spaces.
        StartHuff();
        for (i = 0; i < N - F; i++)
            text_buf[i] = ' ';
        r = N - F;
        for (count = 0; count < textsize;) {
            c = DecodeChar();
            if (c < 256) {
                out_.push_back((std::uint8_t)c);
                text_buf[r++] = (unsigned char)c;
                r &= (N - 1);
                count++;
            } else {
                // A position counts back from r: position 0 copies from the byte just before r.
                // This inverts match_position in InsertNode.
                i = (r - DecodePosition() - 1) & (N - 1);
                // Symbol c maps to a length from 3 to 60; for example, 256 gives 3.
                j = c - 255 + THRESHOLD;
                // Copying byte by byte lets a copy overlap the bytes it writes: position 0 with
                // length 5 repeats the last byte five times.
                for (k = 0; k < j; k++) {
                    c = text_buf[(i + k) & (N - 1)];
                    out_.push_back((std::uint8_t)c);
                    text_buf[r++] = (unsigned char)c;
                    r &= (N - 1);
                    count++;
                }
            }
        }
        return out_;
    }

  private:
    // N is a power of two so that & (N - 1) wraps positions. NIL = N marks an absent link, and the
    // tree arrays have a slot at index N.
    static constexpr int N = 4096, F = 60, THRESHOLD = 2, NIL = N;
    // N_CHAR = 314 symbols: 256 bytes and 58 lengths (3 to 60). The tree has T = 627 nodes, and R
    // = 626 is its root.
    static constexpr int N_CHAR = 256 - THRESHOLD + F, T = N_CHAR * 2 - 1, R = T - 1;
    // Counts are halved when the root's count reaches this value, which keeps them within 16 bits.
    static constexpr unsigned MAX_FREQ = 0x8000;

    const std::vector<std::uint8_t>* in_ = nullptr;
    std::size_t in_pos_ = 0;
    std::vector<std::uint8_t> out_;
    // Returns -1 past the end of the input, like end of file.
    int getc() { return in_pos_ < in_->size() ? (*in_)[in_pos_++] : -1; }

    // The F - 1 extra bytes mirror the start of the ring.
    unsigned char text_buf[N + F - 1] = {};
    // rson[N + 1 + b] is the root of the strings whose first byte is b. dad[p] == NIL means
    // position p is not in the tree.
    short match_position = 0, match_length = 0, lson[N + 1] = {}, rson[N + 257] = {},
          dad[N + 1] = {};

    // Empties all 256 roots and takes every ring position out of the tree. The son links of
    // positions are set when they are inserted.
    void InitTree() {
        int i;
        for (i = N + 1; i <= N + 256; i++)
            rson[i] = NIL;
        for (i = 0; i < N; i++)
            dad[i] = NIL;
    }

    // Descends from the root chosen by key[0], comparing up to F bytes at each node. It goes right
    // when the key is greater or equal, and records the longest match seen.
    void InsertNode(int r) {
        int i, p, cmp;
        unsigned char* key;
        unsigned c;
        cmp = 1;
        key = &text_buf[r];
        p = N + 1 + key[0];
        rson[r] = lson[r] = NIL;
        match_length = 0;
        for (;;) {
            // cmp starts at 1, so the first step leaves the root by its right link.
            if (cmp >= 0) {
                if (rson[p] != NIL)
                    p = rson[p];
                else {
                    rson[p] = r;
                    dad[r] = p;
                    return;
                }
            } else {
                if (lson[p] != NIL)
                    p = lson[p];
                else {
                    lson[p] = r;
                    dad[r] = p;
                    return;
                }
            }
            // Byte 0 is equal for every node under this root. i stops at the first byte that
            // differs, or at F.
            for (i = 1; i < F; i++)
                if ((cmp = key[i] - text_buf[p + i]) != 0)
                    break;
            if (i > THRESHOLD) {
                if (i > match_length) {
                    // ((r - p) & (N - 1)) - 1 is the distance back minus one: r = 10 and p = 7
                    // give 2.
                    match_position = ((r - p) & (N - 1)) - 1;
                    if ((match_length = i) >= F)
                        break;
                }
                // On equal lengths, the nearer occurrence (smaller position) wins.
                if (i == match_length) {
                    if ((c = ((r - p) & (N - 1)) - 1) < (unsigned)match_position) {
                        match_position = c;
                    }
                }
            }
        }
        // A full F-byte match means the strings are equal. r takes p's place, links and parent,
        // and p leaves the tree.
        dad[r] = dad[p];
        lson[r] = lson[p];
        rson[r] = rson[p];
        dad[lson[p]] = r;
        dad[rson[p]] = r;
        if (rson[dad[p]] == p)
            rson[dad[p]] = r;
        else
            lson[dad[p]] = r;
        dad[p] = NIL;
    }

    // With two children, p is replaced by the rightmost node of its left subtree. Otherwise its
    // only child, or NIL, takes its place.
    void DeleteNode(int p) {
        int q;
        // Positions already out of the tree, replaced in InsertNode or never inserted, are
        // skipped.
        if (dad[p] == NIL)
            return;
        if (rson[p] == NIL)
            q = lson[p];
        else if (lson[p] == NIL)
            q = rson[p];
        else {
            q = lson[p];
            // The rightmost node q is detached, its left subtree passes to q's parent, and q takes
            // over p's left subtree.
            if (rson[q] != NIL) {
                do {
                    q = rson[q];
                } while (rson[q] != NIL);
                rson[dad[q]] = lson[q];
                dad[lson[q]] = dad[q];
                lson[q] = lson[p];
                dad[lson[p]] = q;
            }
            rson[q] = rson[p];
            dad[rson[p]] = q;
        }
        // When q is NIL, this writes dad[N], the spare slot.
        dad[q] = dad[p];
        if (rson[dad[p]] == p)
            rson[dad[p]] = q;
        else
            lson[dad[p]] = q;
        dad[p] = NIL;
    }

    // Indexed by the top 6 bits of a 12-bit position. EncodePosition sends the first p_len[i] bits
    // of p_code[i].
    static constexpr unsigned char p_len[64] = {
        0x03, 0x04, 0x04, 0x04, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x06,
        0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x07, 0x07,
        0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07,
        0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x08, 0x08, 0x08, 0x08,
        0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08};
    static constexpr unsigned char p_code[64] = {
        0x00, 0x20, 0x30, 0x40, 0x50, 0x58, 0x60, 0x68, 0x70, 0x78, 0x80, 0x88, 0x90,
        0x94, 0x98, 0x9C, 0xA0, 0xA4, 0xA8, 0xAC, 0xB0, 0xB4, 0xB8, 0xBC, 0xC0, 0xC2,
        0xC4, 0xC6, 0xC8, 0xCA, 0xCC, 0xCE, 0xD0, 0xD2, 0xD4, 0xD6, 0xD8, 0xDA, 0xDC,
        0xDE, 0xE0, 0xE2, 0xE4, 0xE6, 0xE8, 0xEA, 0xEC, 0xEE, 0xF0, 0xF1, 0xF2, 0xF3,
        0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};
    // Indexed by the next 8 stream bits: d_code gives the position's top 6 bits and d_len the
    // length of their code.
    static constexpr unsigned char d_code[256] = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
        0x01, 0x01, 0x01, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02,
        0x02, 0x02, 0x02, 0x02, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03,
        0x03, 0x03, 0x03, 0x03, 0x03, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x05, 0x05,
        0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x07,
        0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
        0x09, 0x09, 0x09, 0x09, 0x09, 0x09, 0x09, 0x09, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A,
        0x0A, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0C, 0x0C, 0x0C, 0x0C, 0x0D, 0x0D,
        0x0D, 0x0D, 0x0E, 0x0E, 0x0E, 0x0E, 0x0F, 0x0F, 0x0F, 0x0F, 0x10, 0x10, 0x10, 0x10, 0x11,
        0x11, 0x11, 0x11, 0x12, 0x12, 0x12, 0x12, 0x13, 0x13, 0x13, 0x13, 0x14, 0x14, 0x14, 0x14,
        0x15, 0x15, 0x15, 0x15, 0x16, 0x16, 0x16, 0x16, 0x17, 0x17, 0x17, 0x17, 0x18, 0x18, 0x19,
        0x19, 0x1A, 0x1A, 0x1B, 0x1B, 0x1C, 0x1C, 0x1D, 0x1D, 0x1E, 0x1E, 0x1F, 0x1F, 0x20, 0x20,
        0x21, 0x21, 0x22, 0x22, 0x23, 0x23, 0x24, 0x24, 0x25, 0x25, 0x26, 0x26, 0x27, 0x27, 0x28,
        0x28, 0x29, 0x29, 0x2A, 0x2A, 0x2B, 0x2B, 0x2C, 0x2C, 0x2D, 0x2D, 0x2E, 0x2E, 0x2F, 0x2F,
        0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E,
        0x3F};
    static constexpr unsigned char d_len[256] = {
        0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03,
        0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03,
        0x03, 0x03, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04,
        0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04,
        0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04,
        0x04, 0x04, 0x04, 0x04, 0x04, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05,
        0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05,
        0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05,
        0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05,
        0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06,
        0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06,
        0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06,
        0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x07, 0x07, 0x07,
        0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07,
        0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07,
        0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07,
        0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
        0x08};

    // Node counts are kept in nondecreasing order by index. son holds a left child (the right one
    // is son + 1), or c + T for the leaf of symbol c. prnt[c + T] finds symbol c's leaf.
    std::uint16_t freq[T + 1] = {};
    short prnt[T + N_CHAR] = {};
    short son[T] = {};

    // Bits sit left-aligned in getbuf; getlen counts how many are valid.
    std::uint16_t getbuf = 0;
    std::uint8_t getlen = 0;

    // Refills a byte at a time while 8 or fewer bits are held. The shift 8 - getlen places the new
    // byte just below the held bits. Past the end of the input, zero bits are read.
    int GetBit() {
        int i;
        while (getlen <= 8) {
            if ((i = getc()) < 0)
                i = 0;
            getbuf |= (std::uint16_t)(i << (8 - getlen));
            getlen += 8;
        }
        // As a signed 16-bit value, the top bit is the sign.
        i = (std::int16_t)getbuf;
        getbuf <<= 1;
        getlen--;
        return (i < 0);
    }

    // Returns the next 8 bits without consuming the bits after them.
    int GetByte() {
        std::uint16_t i;
        while (getlen <= 8) {
            int c;
            if ((c = getc()) < 0)
                c = 0;
            getbuf |= (std::uint16_t)(c << (8 - getlen));
            getlen += 8;
        }
        i = getbuf;
        getbuf <<= 8;
        getlen -= 8;
        return i >> 8;
    }

    std::uint16_t putbuf = 0;
    std::uint8_t putlen = 0;

    // Appends the top l bits of c. With putlen 7 and l 10: the first byte is written, then the
    // second, and putbuf = c << 9 keeps c's last bit.
    void Putcode(int l, std::uint16_t c) {
        putbuf |= c >> putlen;
        if ((putlen += l) >= 8) {
            out_.push_back((std::uint8_t)(putbuf >> 8));
            if ((putlen -= 8) >= 8) {
                out_.push_back((std::uint8_t)putbuf);
                putlen -= 8;
                putbuf = (std::uint16_t)(c << (l - putlen));
            } else {
                putbuf <<= 8;
            }
        }
    }

    // Each symbol starts with count 1 at leaves 0 to 313. Internal nodes 314 to 626 pair
    // neighbours in order. prnt[R] = 0 ends update's climb.
    void StartHuff() {
        int i, j;
        for (i = 0; i < N_CHAR; i++) {
            freq[i] = 1;
            son[i] = i + T;
            prnt[i + T] = i;
        }
        i = 0;
        j = N_CHAR;
        while (j <= R) {
            freq[j] = freq[i] + freq[i + 1];
            son[j] = i;
            prnt[i] = prnt[i + 1] = j;
            i += 2;
            j++;
        }
        // The sentinel exceeds every count, so update's search for a swap position stops at T.
        freq[T] = 0xffff;
        prnt[R] = 0;
    }

    // Halves the leaf counts, rounding up (5 becomes 3), and packs the leaves at the front. It
    // then rebuilds the internal nodes by pairing in order, inserting each at its sorted place,
    // and resets every parent link.
    void reconst() {
        int i, j, k;
        unsigned f, l;
        j = 0;
        for (i = 0; i < T; i++) {
            if (son[i] >= T) {
                freq[j] = (freq[i] + 1) / 2;
                son[j] = son[i];
                j++;
            }
        }
        for (i = 0, j = N_CHAR; j < T; i += 2, j++) {
            k = i + 1;
            f = freq[j] = freq[i] + freq[k];
            // Finds the last node whose count is at most f; the new node goes after it, which
            // keeps the order.
            for (k = j - 1; f < freq[k]; k--)
                ;
            k++;
            l = (j - k) * 2;  // bytes: the original's arrays were of 2-byte ints
            std::memmove(&freq[k + 1], &freq[k], l);
            freq[k] = f;
            std::memmove(&son[k + 1], &son[k], l);
            son[k] = i;
        }
        for (i = 0; i < T; i++) {
            if ((k = son[i]) >= T) {
                prnt[k] = i;
            } else {
                prnt[k] = prnt[k + 1] = i;
            }
        }
    }

    // Increments counts from the leaf to the root. A node whose count passes its right neighbour's
    // swaps with the last node of a smaller count, carrying its subtree along, so counts stay
    // nondecreasing.
    void update(int c) {
        int i, j, k, l;
        if (freq[R] == MAX_FREQ)
            reconst();
        c = prnt[c + T];
        do {
            k = ++freq[c];
            if (k > freq[l = c + 1]) {
                while (k > freq[++l])
                    ;
                l--;
                freq[c] = freq[l];
                freq[l] = k;
                i = son[c];
                prnt[i] = l;
                if (i < T)
                    prnt[i + 1] = l;
                j = son[l];
                son[l] = i;
                prnt[j] = c;
                if (j < T)
                    prnt[j + 1] = c;
                son[c] = j;
                c = l;
            }
        } while ((c = prnt[c]) != 0);
    }

    void EncodeChar(unsigned c) {
        std::uint16_t i;
        int j, k;
        i = 0;
        j = 0;
        // An odd node index is a right son (son + 1), so its parity is the branch bit. The bits
        // are collected from the leaf upward.
        k = prnt[c + T];
        do {
            // Each new bit goes on top, so the root's branch ends up as the first bit sent.
            i >>= 1;
            if (k & 1)
                i += 0x8000;
            j++;
        } while ((k = prnt[k]) != R);
        Putcode(j, i);
        // The count changes only after coding, just as the decoder updates after decoding.
        update(c);
    }

    // The top 6 bits of the position go through the tables, and the low 6 bits go out plainly: 100
    // gives i = 1 and low bits 36.
    void EncodePosition(unsigned c) {
        unsigned i;
        i = c >> 6;
        Putcode(p_len[i], (std::uint16_t)(p_code[i] << 8));
        Putcode(6, (std::uint16_t)((c & 0x3f) << 10));
    }

    int DecodeChar() {
        unsigned c;
        c = son[R];
        // Adding the bit picks son or son + 1 until a leaf (index T or above) is reached.
        while (c < T) {
            c += GetBit();
            c = son[c];
        }
        c -= T;
        update(c);
        return c;
    }

    // 8 bits are read first. The code plus the 6 plain bits span d_len + 6 bits, so d_len - 2 more
    // bits follow.
    int DecodePosition() {
        unsigned i, j, c;
        i = GetByte();
        c = (unsigned)d_code[i] << 6;
        j = d_len[i];
        j -= 2;
        while (j--) {
            i = (i << 1) + GetBit();
        }
        // After the extra bits, i's low 6 bits are the position's low bits.
        return c | (i & 0x3f);
    }
};

}  // namespace classic
