// The reference side of the formatter's differential test: the class library's own formatting of
// doubles under the invariant culture, ToString("F2"), ToString("F0") and ToString(), and the short
// form of an amount built on them with the game's suffix table.
//   FormatterReference.exe hash VALUES HASHES   one 64-bit FNV-1a hash per text, four per value
//   FormatterReference.exe print VALUES         the four texts of each value, one line each
// VALUES holds eight little-endian bytes per double.
using System;
using System.Globalization;
using System.IO;

static class FormatterReference {
    static readonly CultureInfo Invariant = CultureInfo.InvariantCulture;

    static readonly double[] Thresholds = {
        1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21, 1e24, 1e27, 1e30, 1e33, 1e36, 1e39, 1e42, 1e45,
        1e48, 1e51, 1e54, 1e57, 1e60, 1e63, 1e66, 1e69, 1e72, 1e75, 1e78, 1e81, 1e84, 1e87,
    };
    static readonly string[] Suffixes = {
        "K", "M", "B", "T", "Qa", "Qi", "Sx", "Sp", "Oc", "No", "Dc", "Ud", "Dd", "Td", "Qad",
        "Qid", "Sxd", "Spd", "Ocd", "Nod", "Vg", "Uvg", "Dvg", "Tvg", "Qavg", "Qivg", "Sxvg", "Spvg", "Ocvg",
    };

    // From the largest threshold down, the first at or below the value divides it. The game writes
    // an infinite amount as the word alone, without a suffix; so does this.
    static string ShortForm(double value) {
        if (!double.IsInfinity(value)) {
            for (int row = Thresholds.Length - 1; row >= 0; --row) {
                if (Thresholds[row] <= value) {
                    return (value / Thresholds[row]).ToString("F2", Invariant) + Suffixes[row];
                }
            }
        }
        return value.ToString("F0", Invariant);
    }

    static string[] Texts(double value) {
        return new[] {
            value.ToString("F2", Invariant), value.ToString("F0", Invariant), value.ToString(Invariant),
            ShortForm(value),
        };
    }

    static ulong Hash(string text) {
        ulong hash = 14695981039346656037UL;
        foreach (char c in text) hash = (hash ^ (byte)c) * 1099511628211UL;
        return hash;
    }

    static double[] ReadValues(string path) {
        byte[] bytes = File.ReadAllBytes(path);
        var values = new double[bytes.Length / 8];
        for (int i = 0; i < values.Length; ++i) values[i] = BitConverter.ToDouble(bytes, 8 * i);
        return values;
    }

    static int Main(string[] args) {
        if (args.Length == 3 && args[0] == "hash") {
            double[] values = ReadValues(args[1]);
            using (var output = new BinaryWriter(File.Create(args[2]))) {
                foreach (double value in values) {
                    foreach (string text in Texts(value)) output.Write(Hash(text));
                }
            }
            return 0;
        }
        if (args.Length == 2 && args[0] == "print") {
            foreach (double value in ReadValues(args[1])) {
                Console.WriteLine("{0:R} (bits {1:x16}): {2}", value, BitConverter.DoubleToInt64Bits(value),
                                  string.Join(" | ", Texts(value)));
            }
            return 0;
        }
        Console.Error.WriteLine("usage: FormatterReference.exe hash VALUES HASHES | print VALUES");
        return 2;
    }
}
