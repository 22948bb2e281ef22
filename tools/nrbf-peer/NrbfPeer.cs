// A .NET program that reads and writes the game's save record with the runtime's own BinaryFormatter,
// so tests can prove that files move both ways between the game and .NET.
//
//   mono NrbfPeer.exe write-default FILE   the first-start record (first login 2026-01-01 12:00 local)
//   mono NrbfPeer.exe write-large FILE     a record with every member set and 500 items
//   mono NrbfPeer.exe write-other FILE     a file whose root is another class
//   mono NrbfPeer.exe dump FILE            loads FILE and prints it as one JSON object, as `save dump` does
//   mono NrbfPeer.exe resave IN OUT        loads IN and writes it again with BinaryFormatter
//   mono NrbfPeer.exe bench                times BinaryFormatter on the default and the large record
//
// Build: mcs -out:NrbfPeer.exe NrbfPeer.cs

using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using System.Text.RegularExpressions;

[Serializable]
public enum ITEM_TYPE { GUN = 0, HELMET = 1, ARMOR = 2, RING = 3, NECKLACE = 4, BOOT = 5, BACKPACK = 6, PET = 7, BRAIN = 8, NONE = 9 }

[Serializable]
public class Item {
  public string id;
  public ITEM_TYPE type;
  public string name;
  public int level;
  public int requiredSpace;
  public bool isEquipped;

  public Item(string id, ITEM_TYPE type, string name, int level, int requiredSpace, bool isEquipped) {
    this.id = id; this.type = type; this.name = name; this.level = level;
    this.requiredSpace = requiredSpace; this.isEquipped = isEquipped;
  }
}

[Serializable]
public class GameInfo {
  public bool isHomeTutorialShowed;
  public bool isTutorialShowed;
  public int mapLevel;
  public List<int> levelStars;
  public float musicVolume;
  public float sfxVolume;
  public float aimValue;
  public DateTime firstLoginDate;
  public DateTime? lastReceivedMinerCoinsDate;
  public DateTime? lastReceivedDailyRewardDate;
  public List<int> receivedRewardLevels;
  public int level;
  public int totalCoins;
  public int totalBrains;
  public float exp;
  public Dictionary<string, bool> skillUnlocked;
  public Dictionary<string, int> skillLevel;
  public int skillPoints;
  public Dictionary<string, bool> abilityUnlocked;
  public Dictionary<string, int> abilityLevel;
  public int damageLevel;
  public int mineLevel;
  public string[] equippedGuns;
  public Dictionary<string, bool> inventoryRowsUnlocked;
  public List<Item> inventoryItems;
}

// A record of another program, for the "root is not a GameInfo" case.
[Serializable]
public class Settings {
  public int quality = 3;
  public string language = "en";
}

// Lets files written by another program (another library name) load into this program's classes.
class AnyLibraryBinder : SerializationBinder {
  static readonly Regex ownTypes = new Regex(@"\[(GameInfo|Item|ITEM_TYPE), [^\]]*\]");

  public override Type BindToType(string assemblyName, string typeName) {
    string own = typeof(GameInfo).Assembly.FullName;
    typeName = ownTypes.Replace(typeName, m => "[" + m.Groups[1].Value + ", " + own + "]");
    if (!assemblyName.StartsWith("mscorlib")) assemblyName = own;
    return Type.GetType(typeName + ", " + assemblyName, true);
  }
}

static class Records {
  static readonly string[] skillKeys = {
    "Health", "Magic", "Health Regeneration", "Magic Regeneration", "Defense", "Gold", "Exp", "Headshot", "Dodge", "Speed" };
  static readonly string[] abilityKeys = { "Mine", "Grenade", "SUV" };
  static readonly string[] rowKeys = { "Row6", "Row7", "Row8", "Row9", "Row10" };
  static readonly string[] kindWords = { "gun", "helmet", "armor", "ring", "necklace", "boot", "backpack" };

  public static GameInfo Default() {
    var g = new GameInfo();
    g.mapLevel = 1;
    g.levelStars = new List<int>();
    for (int i = 0; i < 200; i++) g.levelStars.Add(0);
    g.musicVolume = 0.5f; g.sfxVolume = 0.5f; g.aimValue = 0.5f;
    g.firstLoginDate = new DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind.Local);
    g.receivedRewardLevels = new List<int>();
    g.level = 1;
    g.skillUnlocked = new Dictionary<string, bool>();
    g.skillLevel = new Dictionary<string, int>();
    foreach (string k in skillKeys) { g.skillUnlocked.Add(k, false); g.skillLevel.Add(k, 0); }
    g.abilityUnlocked = new Dictionary<string, bool>();
    g.abilityLevel = new Dictionary<string, int>();
    foreach (string k in abilityKeys) { g.abilityUnlocked.Add(k, false); g.abilityLevel.Add(k, 0); }
    g.mineLevel = 1;
    g.equippedGuns = new string[] { "ItemGunDefault", "" };
    g.inventoryRowsUnlocked = new Dictionary<string, bool>();
    foreach (string k in rowKeys) g.inventoryRowsUnlocked.Add(k, false);
    g.inventoryItems = new List<Item> { new Item("ItemGunDefault", ITEM_TYPE.GUN, "gun1", 0, 2, true) };
    return g;
  }

  // Must build the same record as the tests' and the benchmark's large record.
  public static GameInfo Large() {
    var g = Default();
    g.isHomeTutorialShowed = true;
    g.isTutorialShowed = true;
    g.mapLevel = 137;
    for (int i = 0; i < 200; i++) g.levelStars[i] = (i * 7) % 4;
    g.musicVolume = 0.1f; g.sfxVolume = 1f; g.aimValue = 0.3333333f;
    g.firstLoginDate = new DateTime(638000000000000000L, DateTimeKind.Local);
    g.lastReceivedMinerCoinsDate = new DateTime(638100000000000000L, DateTimeKind.Utc);
    g.lastReceivedDailyRewardDate = new DateTime(638200000000000000L, DateTimeKind.Unspecified);
    for (int i = 1; i <= 137; i += 3) g.receivedRewardLevels.Add(i);
    g.level = 57; g.totalCoins = 2147483647; g.totalBrains = -12; g.exp = 12345.678f;
    int n = 0;
    foreach (string k in skillKeys) { g.skillUnlocked[k] = n % 2 == 0; g.skillLevel[k] = n * 3; n++; }
    g.skillUnlocked.Add("Überschuss \"✓\"\t\\", true);
    g.skillLevel.Add("Überschuss \"✓\"\t\\", -1);
    g.skillPoints = 9;
    g.abilityUnlocked["Grenade"] = true; g.abilityLevel["Grenade"] = 4;
    g.damageLevel = 31; g.mineLevel = 12;
    g.inventoryRowsUnlocked["Row6"] = true; g.inventoryRowsUnlocked["Row9"] = true;
    for (int i = 0; i < 499; i++) {
      int kind = i % 7;
      int index = kind == 0 ? i % 5 + 1 : i % 4 + 1;
      g.inventoryItems.Add(new Item("Item" + (1767225600000L + i * 1000L).ToString(CultureInfo.InvariantCulture),
                                    (ITEM_TYPE)kind, kindWords[kind] + index, i % 11, kind == 0 ? 2 : 1, i % 13 == 0));
    }
    g.equippedGuns = new string[] { "ItemGunDefault", g.inventoryItems[8].id };
    return g;
  }
}

static class Json {
  public static string Of(GameInfo g) {
    var s = new StringBuilder();
    s.Append('{');
    Member(s, "isHomeTutorialShowed", Bool(g.isHomeTutorialShowed));
    Member(s, "isTutorialShowed", Bool(g.isTutorialShowed));
    Member(s, "mapLevel", Int(g.mapLevel));
    Member(s, "levelStars", IntList(g.levelStars));
    Member(s, "musicVolume", Float(g.musicVolume));
    Member(s, "sfxVolume", Float(g.sfxVolume));
    Member(s, "aimValue", Float(g.aimValue));
    Member(s, "firstLoginDate", Date(g.firstLoginDate));
    Member(s, "lastReceivedMinerCoinsDate", g.lastReceivedMinerCoinsDate.HasValue ? Date(g.lastReceivedMinerCoinsDate.Value) : "null");
    Member(s, "lastReceivedDailyRewardDate", g.lastReceivedDailyRewardDate.HasValue ? Date(g.lastReceivedDailyRewardDate.Value) : "null");
    Member(s, "receivedRewardLevels", IntList(g.receivedRewardLevels));
    Member(s, "level", Int(g.level));
    Member(s, "totalCoins", Int(g.totalCoins));
    Member(s, "totalBrains", Int(g.totalBrains));
    Member(s, "exp", Float(g.exp));
    Member(s, "skillUnlocked", BoolMap(g.skillUnlocked));
    Member(s, "skillLevel", IntMap(g.skillLevel));
    Member(s, "skillPoints", Int(g.skillPoints));
    Member(s, "abilityUnlocked", BoolMap(g.abilityUnlocked));
    Member(s, "abilityLevel", IntMap(g.abilityLevel));
    Member(s, "damageLevel", Int(g.damageLevel));
    Member(s, "mineLevel", Int(g.mineLevel));
    var guns = new List<string>();
    foreach (string id in g.equippedGuns) guns.Add(Str(id));
    Member(s, "equippedGuns", "[" + string.Join(",", guns) + "]");
    Member(s, "inventoryRowsUnlocked", BoolMap(g.inventoryRowsUnlocked));
    var items = new List<string>();
    foreach (Item item in g.inventoryItems) {
      items.Add("{\"id\":" + Str(item.id) + ",\"type\":" + Str(item.type.ToString()) + ",\"name\":" + Str(item.name) +
                ",\"level\":" + Int(item.level) + ",\"requiredSpace\":" + Int(item.requiredSpace) +
                ",\"isEquipped\":" + Bool(item.isEquipped) + "}");
    }
    Member(s, "inventoryItems", "[" + string.Join(",", items) + "]");
    s.Length--;  // the last comma
    s.Append('}');
    return s.ToString();
  }

  static void Member(StringBuilder s, string name, string value) { s.Append(Str(name)).Append(':').Append(value).Append(','); }
  static string Bool(bool b) { return b ? "true" : "false"; }
  static string Int(int i) { return i.ToString(CultureInfo.InvariantCulture); }

  // The shortest text that reads back as the same float, as the game's dump prints it.
  static string Float(float f) {
    for (int digits = 1; digits < 10; digits++) {
      string text = f.ToString("G" + digits, CultureInfo.InvariantCulture);
      if ((float)double.Parse(text, CultureInfo.InvariantCulture) == f) return text;
    }
    return f.ToString("R", CultureInfo.InvariantCulture);
  }

  static string Date(DateTime d) { return "{\"ticks\":" + d.Ticks.ToString(CultureInfo.InvariantCulture) + ",\"kind\":\"" + d.Kind + "\"}"; }

  static string IntList(List<int> list) {
    var parts = new List<string>();
    foreach (int i in list) parts.Add(Int(i));
    return "[" + string.Join(",", parts) + "]";
  }

  static string BoolMap(Dictionary<string, bool> map) {
    var parts = new List<string>();
    foreach (var pair in map) parts.Add(Str(pair.Key) + ":" + Bool(pair.Value));
    return "{" + string.Join(",", parts) + "}";
  }

  static string IntMap(Dictionary<string, int> map) {
    var parts = new List<string>();
    foreach (var pair in map) parts.Add(Str(pair.Key) + ":" + Int(pair.Value));
    return "{" + string.Join(",", parts) + "}";
  }

  // A null text prints as the empty text: the game keeps no null texts.
  static string Str(string text) {
    var s = new StringBuilder("\"");
    foreach (char c in text ?? "") {
      if (c == '"') s.Append("\\\"");
      else if (c == '\\') s.Append("\\\\");
      else if (c < 0x20) s.Append("\\u").Append(((int)c).ToString("x4"));
      else s.Append(c);
    }
    return s.Append('"').ToString();
  }
}

static class Program {
  static BinaryFormatter Formatter() {
    var formatter = new BinaryFormatter();
    formatter.Binder = new AnyLibraryBinder();
    return formatter;
  }

  static void Write(object record, string path) {
    using (var stream = File.Create(path)) Formatter().Serialize(stream, record);
  }

  static object Read(string path) {
    using (var stream = File.OpenRead(path)) return Formatter().Deserialize(stream);
  }

  // The median of five rounds of half a second each, after a warm-up, so a busy machine skews it less.
  static double NanosecondsPerOp(Action op) {
    for (int i = 0; i < 50; i++) op();
    var rounds = new List<double>();
    for (int round = 0; round < 5; round++) {
      long count = 0;
      var watch = Stopwatch.StartNew();
      while (watch.ElapsedMilliseconds < 500) { op(); count++; }
      rounds.Add(watch.Elapsed.TotalMilliseconds * 1e6 / count);
    }
    rounds.Sort();
    return rounds[2];
  }

  static void Bench() {
    foreach (var entry in new[] { Tuple.Create("Default", Records.Default()), Tuple.Create("Large", Records.Large()) }) {
      GameInfo record = entry.Item2;
      var formatter = Formatter();
      var bytes = new MemoryStream();
      formatter.Serialize(bytes, record);
      byte[] data = bytes.ToArray();
      double save = NanosecondsPerOp(() => { var m = new MemoryStream(); formatter.Serialize(m, record); });
      double load = NanosecondsPerOp(() => { formatter.Deserialize(new MemoryStream(data)); });
      Console.WriteLine("Save/" + entry.Item1 + " " + save.ToString("F0", CultureInfo.InvariantCulture));
      Console.WriteLine("Load/" + entry.Item1 + " " + load.ToString("F0", CultureInfo.InvariantCulture));
    }
  }

  static int Main(string[] args) {
    try {
      string mode = args.Length > 0 ? args[0] : "";
      if (mode == "write-default" && args.Length == 2) Write(Records.Default(), args[1]);
      else if (mode == "write-large" && args.Length == 2) Write(Records.Large(), args[1]);
      else if (mode == "write-other" && args.Length == 2) Write(new Settings(), args[1]);
      else if (mode == "dump" && args.Length == 2) {
        var record = Read(args[1]) as GameInfo;
        if (record == null) { Console.Error.WriteLine("not a GameInfo"); return 1; }
        var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        stdout.WriteLine(Json.Of(record));
        stdout.Flush();
      } else if (mode == "resave" && args.Length == 3) Write(Read(args[1]), args[2]);
      else if (mode == "bench" && args.Length == 1) Bench();
      else {
        Console.Error.WriteLine("usage: NrbfPeer write-default|write-large|write-other FILE | dump FILE | resave IN OUT | bench");
        return 2;
      }
      return 0;
    } catch (Exception e) {
      Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }
}
