/*
 * Writes a starter set of notes to disk, unless there is one already. Samples holds the content;
 * Start saves each partition into a folder of its own, where a note becomes an RTF document and a
 * list of its stock codes and links. Index files then name the notes of a partition and the
 * partitions themselves.
 */
#include "services/SampleNotes.h"

#include "services/Text.h"

namespace qvnhost
{
namespace
{

struct Note
{
    std::string title;
    std::string rtf; ///< Without the document's head, and with Chinese text as it is.
    // The empty defaults let a sample leave out codes and links, as the second note does.
    std::vector<std::string> codes{};
    std::vector<std::string> links{};
};

struct Partition
{
    std::string name;
    std::vector<Note> notes;
};

std::vector<Partition> Samples()
{
    return {
        {"默认分区",
         {{"本周计划",
           R"(\qc\b\fs32 本周计划\b0\fs22\par\ql\par )"
           R"(\b 持仓\b0\par 云岭酒业 600519 继续持有，\cf1 跌破 145 元减仓\cf0 。\par )"
           R"(晴川电池 300750 已涨两周，\ul 不追高\ulnone 。\par\par )"
           R"(\b 观察\b0\par 示例股份 612345 周四公布季报，\cf2 留意毛利率\cf0 。\par )"
           R"(公告见 http://example.com/notices\par\par \i 提示：\i0 输入六位代码再按空格，代码即成为链接。)",
           {"612345", "600519", "300750"},
           {"http://example.com/notices"}},
          {"交易纪律", R"(一、单只股票不超过两成仓位。\par 二、买入前先写下止损价。\par 三、收盘后再复盘。)"}}},
        {"行业研究",
         {{"银行", R"(临江银行 600000 与南屿银行 000001 的息差都在收窄，季报后再比较。)", {"600000", "000001"}},
          {"新能源", R"(远驰汽车 002594 销量创新高，晴川电池 300750 是其供应商。)", {"002594", "300750"}}}},
        {"复盘", {{"止损记录", R"(栖湖置业 000002 跌破止损价，\cf1 按计划卖出\cf0 。)", {"000002"}}}},
    };
}

std::string RtfDocument(const std::string& body)
{
    // The colour table opens with an empty entry, so \cf1 in the notes is red, \cf2 green, and
    // \cf0 the default colour.
    const std::string text = R"({\rtf1\ansi\ansicpg936\deff0{\fonttbl{\f0\fnil\fcharset134 宋体;}})"
                             R"({\colortbl;\red200\green0\blue0;\red0\green128\blue0;}\pard\f0\fs22 )" +
                             body + "}";
    // Text outside ASCII is escaped byte by byte, in pairs: 银, bytes d2 f8 in code page 936,
    // becomes \'d2\'f8. A second byte may equal a backslash or brace, which RTF would read as
    // markup, so it is escaped whatever its value. This counts on text in that two-byte encoding.
    std::string escaped;
    bool inCharacter = false;
    for (const unsigned char byte : text)
    {
        const bool isLead = !inCharacter && byte > 0x80;
        escaped += isLead || inCharacter ? Format("\\'%02x", byte) : Format("%c", byte);
        inCharacter = isLead;
    }
    return escaped;
}

// Writes the number of values and then the values, with keys numbered from 1: two codes give
// 股票总数=2, 代码1= and 代码2=.
std::string ListSection(const char* section, const char* countKey, const char* stem,
                        const std::vector<std::string>& values)
{
    std::string text = Format("[%s]\r\n%s=%zu\r\n", section, countKey, values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        text += Format("%s%zu=%s\r\n", stem, i + 1, values[i].c_str());
    return text;
}

// The folder must end in a backslash. Titles serve as file names, so they must be unique within a
// partition and free of characters that Windows forbids.
void SavePartition(const std::string& folder, const std::vector<Note>& notes)
{
    std::vector<std::string> titles;
    for (const Note& note : notes)
    {
        titles.push_back(note.title);
        SeedFile(folder + note.title + ".cic", RtfDocument(note.rtf));
        SeedFile(folder + note.title + ".lik", ListSection("股票代码", "股票总数", "代码", note.codes) +
                                                   ListSection("链接字段", "字段数目", "字段", note.links));
    }
    SeedFile(folder + "listinfo.ini", ListSection("列表信息", "文件数目", "文件名称", titles));
}

} // namespace

void SampleNotes::Start()
{
    // note.cif marks a finished set. It is written last, so a run that stopped halfway is taken up
    // again at the next start.
    if (FileExists(m_root + "note.cif"))
        return;
    const std::vector<Partition> partitions = Samples();
    std::vector<std::string> names;
    for (const auto& [name, notes] : partitions)
    {
        names.push_back(name);
        SavePartition(m_root + name + '\\', notes);
    }
    // The two zeros and the title must point to the same note, the first of the first partition.
    SeedFile(m_root + "note.ini",
             "[退出信息]\r\n分区=0\r\n便笺项=0\r\n便笺名称=" + partitions.front().notes.front().title + "\r\n");
    SeedFile(m_root + "note.cif", ListSection("分区信息", "分区数目", "分区", names));
}

} // namespace qvnhost
