// The save snapshot through mono's BinaryFormatter, the reference the game's own NRBF writer and
// reader are compared with: the PlayerData of tests/interop/Reference.cs, as read from a save file
// the game wrote, written to bytes and read back.
//   mono MonoNrbf.exe FILE [SECONDS]   prints the median time of one encode and one decode
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

static class MonoNrbf {
    // The median over runs of about a tenth of the time given, in nanoseconds per call.
    static double Median(Action call, double seconds) {
        var times = new double[9];
        for (int run = 0; run < times.Length; run++) {
            long n = 0;
            var watch = Stopwatch.StartNew();
            while (watch.Elapsed.TotalSeconds < seconds / times.Length) {
                call();
                n++;
            }
            times[run] = watch.Elapsed.TotalMilliseconds * 1e6 / n;
        }
        Array.Sort(times);
        return times[times.Length / 2];
    }

    static int Main(string[] args) {
        if (args.Length < 1) {
            Console.Error.WriteLine("usage: MonoNrbf.exe FILE [SECONDS]");
            return 2;
        }
        double seconds = args.Length > 1 ? double.Parse(args[1], System.Globalization.CultureInfo.InvariantCulture) : 3;
        var formatter = new BinaryFormatter();
        formatter.Binder = new AnyLibraryBinder();
        byte[] bytes = File.ReadAllBytes(args[0]);
        var data = (PlayerData)formatter.Deserialize(new MemoryStream(bytes));
        Median(() => formatter.Serialize(new MemoryStream(), data), seconds / 3);  // warm up
        double encode = Median(() => formatter.Serialize(new MemoryStream(bytes.Length), data), seconds);
        double decode = Median(() => formatter.Deserialize(new MemoryStream(bytes)), seconds);
        Console.WriteLine("mono BinaryFormatter, {0} bytes: encode {1:F0} ns, decode {2:F0} ns", bytes.Length, encode, decode);
        return 0;
    }
}
