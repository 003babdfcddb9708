<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FileDataBase</name>
    <message>
        <source>Invalid File Format &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-section Rif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-section+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Profile Type on Base File &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot;: Line %2: Invalid fileds count: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsSave</name>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsSaveCommon</name>
    <message>
        <source>EN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design of cold-formed steel members and structures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TButtonsFrame</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCheckNumberHelper</name>
    <message>
        <source>Numberic volume must be equal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numberic volume must be to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numberic volume must be from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numberic volume must be from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpDM</name>
    <message>
        <source>No executable file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you try to run SumatraPDF the following error occurred: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcobat Reader not found </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you try to open the file the following error occurred: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application can open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Cold-formed steel members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunmarra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quenlith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam-Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units and Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not load resource library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMessageForm</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show Messages of this Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNumberEdit</name>
    <message>
        <source>negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsProgramForm</name>
    <message>
        <source>Program Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change language to all Velmora family applications </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Language not corresponds Settings Language!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Sumatra PDF for display Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to exe-file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report export to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MS Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current tab only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For use selected Language, please, reload Application!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsUnitsForm</name>
    <message>
        <source>Units and Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System of Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec. places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight per Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Lengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelmoraNames</name>
    <message>
        <source>https://www.velmora.example/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mailto:support@velmora.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>International System of Units (SI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States customary units</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>numtext</name>
    <message>
        <source>Invalid character at position %1. Expected %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
