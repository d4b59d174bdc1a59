// The reference side of the save file interoperability test: the standard BinaryFormatter reads and
// writes a PlayerData declared here by hand with the game's 167 saved members, in the game's order.
//   Reference.exe write FILE [null|broken]   writes the test values (with no name when "null" is
//                                            given, with the game's mending of a name that is not
//                                            UTF-8 when "broken" is)
//   Reference.exe shuffle FILE [null]        the same values laid out as another writer may: see Shuffled
//   Reference.exe read FILE                  reads FILE and prints every member as name=value
// The test values depend only on a member's position, so the C++ side computes the same ones.
using System;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class PlayerData {
    public string playerName;
    public bool soundState;
    public double goldMinePrice, goldMineLevel, goldMine, swordPrice, swordLevel, sword, swordStoredValue,
        bowPrice, bowLevel, bow, bowStoredValue, staffPrice, staffLevel, staff, staffStoredValue,
        macePrice, maceLevel, mace;
    public bool swordEquiped, bowEquiped, staffEquiped, maceEquiped;
    public double lightHelmetPrice, lightHelmetLevel, lightHelmet, lightHelmetStoredValue, mediumHelmetPrice,
        mediumHelmetLevel, mediumHelmet, mediumHelmetStoredValue, heavyHelmetPrice,
        heavyHelmetLevel, heavyHelmet, heavyHelmetStoredValue;
    public bool lightHelmetEquiped, mediumHelmetEquiped, heavyHelmetEquiped;
    public double lightArmorPrice, lightArmorLevel, lightArmor, lightArmorStoredValue, mediumArmorPrice,
        mediumArmorLevel, mediumArmor, mediumArmorStoredValue, heavyArmorPrice, heavyArmorLevel,
        heavyArmor, heavyArmorStoredValue;
    public bool lightArmorEquiped, mediumArmorEquiped, heavyArmorEquiped;
    public double lightShieldPrice, lightShieldLevel, lightShield, lightShieldStoredValue, mediumShieldPrice,
        mediumShieldLevel, mediumShield, mediumShieldStoredValue, heavyShieldPrice,
        heavyShieldLevel, heavyShield, heavyShieldStoredValue;
    public bool lightShieldEquiped, mediumShieldEquiped, heavyShieldEquiped;
    public double lightGlovesPrice, lightGlovesLevel, lightGloves, lightGlovesStoredValue, mediumGlovesPrice,
        mediumGlovesLevel, mediumGloves, mediumGlovesStoredValue, heavyGlovesPrice,
        heavyGlovesLevel, heavyGloves, heavyGlovesStoredValue;
    public bool lightGlovesEquiped, mediumGlovesEquiped, heavyGlovesEquiped;
    public double lightBootsPrice, lightBootsLevel, lightBoots, lightBootsStoredValue, mediumBootsPrice,
        mediumBootsLevel, mediumBoots, mediumBootsStoredValue, heavyBootsPrice, heavyBootsLevel,
        heavyBoots, heavyBootsStoredValue;
    public bool lightBootsEquiped, mediumBootsEquiped, heavyBootsEquiped;
    public double goldRingPrice, goldRingLevel, goldRing, goldRingStoredValue, bloodRingPrice, bloodRingLevel,
        bloodRing, bloodRingStoredValue, earthRingPrice, earthRingLevel, earthRing,
        earthRingStoredValue;
    public bool goldRingEquiped, bloodRingEquiped, earthRingEquiped;
    public double mortalNecklacePrice, mortalNecklaceLevel, mortalNeckLace, mortalNeckLaceStoredValue,
        deathNecklacePrice, deathNecklaceLevel, deathNecklace, deathNecklaceStoredValue,
        seaNecklacePrice, seaNecklaceLevel, seaNecklace, seaNecklaceStoredValue;
    public bool mortalNecklaceEquiped, deathNecklaceEquiped, seaNecklaceEquiped;
    public double bookOfLifePrice, bookOfLifeLevel, bookOfLife, fireGodPillPrice, fireGodPillLevel,
        fireGodPill, scrollOfSinsPrice, scrollOfSinsLevel, scrollOfSins, havensWritPrice,
        havensWritLevel, havensWrit, offlineGold, gold, diamond, goldPerClick, goldPerSec, level,
        playerAttack, addedRewardCoins;
    public bool millionGold, billionGold, helmeteUnlocked, armorUnlocked, shieldUnlocked, glovesUnlocked,
        bootsUnlocked, ringsUnlocked, necklaceUnlocked, helmeteUiUnlocked, armorUiUnlocked,
        shieldUiUnlocked, glovesUiUnlocked, bootsUiUnlocked, ringsUiUnlocked, necklaceUiUnlocked,
        allTutorial;
    public int bossDeafeated;
}

// The game names its own library; any library name is taken for PlayerData.
class AnyLibraryBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        return typeName == "PlayerData" ? typeof(PlayerData) : null;
    }
}

// The same snapshot in a layout that a conforming writer is free to choose: members in reverse
// order, members the game does not know (a number, an array, and a second reference to the name,
// so that playerName itself becomes a reference to an earlier string), and another library name.
[Serializable]
class Shuffled : ISerializable {
    readonly PlayerData data;
    public Shuffled(PlayerData data) { this.data = data; }

    public void GetObjectData(SerializationInfo info, StreamingContext context) {
        info.FullTypeName = "PlayerData";
        info.AssemblyName = "Another.Library, Version=9.8.7.6, Culture=neutral, PublicKeyToken=null";
        info.AddValue("unknownNumber", 42L);
        info.AddValue("unknownArray", new int[] {1, 2, 3});
        info.AddValue("unknownAlias", data.playerName, typeof(string));
        foreach (FieldInfo f in Reference.Fields().Reverse()) info.AddValue(f.Name, f.GetValue(data), f.FieldType);
    }
}

static class Reference {
    public const string Name = "Name: Zo\u00eb \u52c7\u8005 \U0001F409 \"x\"";
    // The game's name of bytes that are no UTF-8, each bad sequence become U+FFFD.
    public const string Mended = "Name: Zo\u00eb \uFFFD \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \uFFFD x";

    public static FieldInfo[] Fields() {
        return typeof(PlayerData).GetFields(BindingFlags.Public | BindingFlags.Instance)
            .OrderBy(f => f.MetadataToken).ToArray();
    }

    static ulong DoubleBits(int i) {
        switch (i) {
            case 2: return 0x8000000000000000UL;  // negative zero
            case 3: return 0x7FF8000000ABCDEFUL;  // quiet not-a-number with a payload
            case 4: return 0xFFF0000000000001UL;  // signalling not-a-number, sign set
            case 5: return 0x7FF0000000000000UL;  // infinity
            case 6: return 0x0000000000000001UL;  // smallest subnormal
            case 7: return 0x7FEFFFFFFFFFFFFFUL;  // largest finite
            default: return unchecked(0x3FF0000000000000UL + (ulong)i * 0x000123456789ABCDUL);
        }
    }

    static object TestValue(Type type, int i, string name) {
        if (type == typeof(string)) return name == "null" ? null : name == "broken" ? Mended : Name;
        if (type == typeof(bool)) return i % 3 == 1;
        if (type == typeof(double)) return BitConverter.Int64BitsToDouble(unchecked((long)DoubleBits(i)));
        return unchecked(-1234567890 + i);
    }

    static string Show(object v) {
        if (v == null) return "null";
        if (v is string) return "\"" + v + "\"";
        if (v is bool) return (bool)v ? "true" : "false";
        if (v is double) return BitConverter.DoubleToInt64Bits((double)v).ToString("x16");
        return v.ToString();
    }

    static int Main(string[] args) {
        var formatter = new BinaryFormatter();
        FieldInfo[] fields = Fields();
        if (args.Length >= 2 && (args[0] == "write" || args[0] == "shuffle")) {
            var data = new PlayerData();
            for (int i = 0; i < fields.Length; i++)
                fields[i].SetValue(data, TestValue(fields[i].FieldType, i, args.Length > 2 ? args[2] : ""));
            object root = args[0] == "write" ? (object)data : new Shuffled(data);
            using (var stream = File.Create(args[1])) formatter.Serialize(stream, root);
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") {
            formatter.Binder = new AnyLibraryBinder();
            object root;
            using (var stream = File.OpenRead(args[1])) root = formatter.Deserialize(stream);
            var data = (PlayerData)root;
            var stdout = new StreamWriter(Console.OpenStandardOutput(), new System.Text.UTF8Encoding(false));
            foreach (FieldInfo f in fields) stdout.Write(f.Name + "=" + Show(f.GetValue(data)) + "\n");
            stdout.Flush();
            return 0;
        }
        Console.Error.WriteLine("usage: Reference.exe write|shuffle FILE [null|broken] | read FILE");
        return 2;
    }
}
