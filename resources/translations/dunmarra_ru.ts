<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FileDataBase</name>
    <message>
        <source>Invalid File Format &quot;%1&quot;</source>
        <translation>Неверный формат файла &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Швеллер</translation>
    </message>
    <message>
        <source>C-section</source>
        <translation>С-профиль</translation>
    </message>
    <message>
        <source>C-section Rif</source>
        <translation>С-профиль с рифлением</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Сигма-профиль</translation>
    </message>
    <message>
        <source>Zed</source>
        <translation>Z-профиль</translation>
    </message>
    <message>
        <source>C-section+</source>
        <translation>С-профиль+</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unknown Profile Type on Base File &quot;%1&quot;</source>
        <translation>Неизвестный тип профиля в файле сортамента &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удалось создать файл &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TButtonsFrame</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>TCheckNumberHelper</name>
    <message>
        <source>the web</source>
        <translation>стенки</translation>
    </message>
    <message>
        <source>flange 1</source>
        <translation>полки 1</translation>
    </message>
    <message>
        <source>flange 2</source>
        <translation>полки 2</translation>
    </message>
    <message>
        <source>the flange</source>
        <translation>полки</translation>
    </message>
    <message>
        <source>lip 1</source>
        <translation>отгиба 1</translation>
    </message>
    <message>
        <source>lip 2</source>
        <translation>отгиба 2</translation>
    </message>
    <message>
        <source>the lip</source>
        <translation>отгиба</translation>
    </message>
    <message>
        <source>return 1</source>
        <translation>второго отгиба 1</translation>
    </message>
    <message>
        <source>return 2</source>
        <translation>второго отгиба 2</translation>
    </message>
    <message>
        <source>the return</source>
        <translation>второго отгиба</translation>
    </message>
    <message>
        <source>The flat part of %1 has zero or negative length: the value must be greater than %2</source>
        <translation>Плоская часть %1 имеет нулевую или отрицательную длину: значение должно быть больше %2</translation>
    </message>
    <message>
        <source>The tip of %1 reaches the web: the value must be less than %2</source>
        <translation>Конец %1 доходит до стенки: значение должно быть меньше %2</translation>
    </message>
    <message>
        <source>Numeric value must be equal %1</source>
        <translation>Значение должно быть равно %1</translation>
    </message>
    <message>
        <source>Numeric value must be to %1</source>
        <translation>Значение должно быть не больше %1</translation>
    </message>
    <message>
        <source>Numeric value must be from %1</source>
        <translation>Значение должно быть не меньше %1</translation>
    </message>
    <message>
        <source>Numeric value must be from %1 to %2</source>
        <translation>Значение должно быть от %1 до %2</translation>
    </message>
</context>
<context>
    <name>THelpDM</name>
    <message>
        <source>No executable file %1</source>
        <translation>Не найден исполняемый файл %1</translation>
    </message>
    <message>
        <source>When you try to run SumatraPDF the following error occurred: %1</source>
        <translation>При запуске SumatraPDF произошла ошибка: %1</translation>
    </message>
    <message>
        <source>When you try to open the file the following error occurred: %1</source>
        <translation>При открытии файла произошла ошибка: %1</translation>
    </message>
    <message>
        <source>No application can open %1</source>
        <translation>Нет приложения, которое может открыть %1</translation>
    </message>
    <message>
        <source>The manual %1 is not found.</source>
        <translation>Руководство %1 не найдено.</translation>
    </message>
</context>
<context>
    <name>TLibraryEditFrame</name>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>База</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>TLibrarySectionEditForm</name>
    <message>
        <source>&amp;Commentary</source>
        <translation>&amp;Комментарий</translation>
    </message>
    <message>
        <source>&amp;Profiles</source>
        <translation>&amp;Профили</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Profile &amp;Name</source>
        <translation>&amp;Имя профиля</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Base Name</source>
        <translation>Имя базы</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>The library already holds a profile named %1</source>
        <translation>В библиотеке уже есть профиль с именем %1</translation>
    </message>
    <message>
        <source>The library has no profiles. Add a profile before saving</source>
        <translation>В библиотеке нет профилей. Добавьте профиль, прежде чем сохранять её</translation>
    </message>
    <message>
        <source>The library has been changed. Save the changes?</source>
        <translation>Библиотека изменена. Сохранить изменения?</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Profiles outside the limits of their type (kept as read until you edit or delete them):</source>
        <translation>Профили вне допустимых пределов своего типа (хранятся как прочитаны, пока вы их не исправите или не удалите):</translation>
    </message>
</context>
<context>
    <name>TLibrarySectionMainForm</name>
    <message>
        <source>Dunmarra</source>
        <translation>Dunmarra</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>In loaded Dunmarra occured follow errors:</source>
        <translation>При загрузке Dunmarra возникли следующие ошибки:</translation>
    </message>
    <message>
        <source>Invalid File Name: %1</source>
        <translation>Недопустимое имя файла: %1</translation>
    </message>
    <message>
        <source>File already exists: %1</source>
        <translation>Файл уже существует: %1</translation>
    </message>
    <message>
        <source>Section Name of this Type already exists: %1</source>
        <translation>База сечений этого типа с таким именем уже существует: %1</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 ?</source>
        <translation>Вы действительно хотите удалить %1 ?</translation>
    </message>
    <message>
        <source>Error on Delete File: %1</source>
        <translation>Ошибка при удалении файла: %1</translation>
    </message>
</context>
<context>
    <name>TLibrarySectionNameForm</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Profile Type</source>
        <translation>Тип профиля</translation>
    </message>
    <message>
        <source>Profile Base Name</source>
        <translation>Имя базы профилей</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
</context>
<context>
    <name>TMessageForm</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show Messages of this Type</source>
        <translation>Не показывать сообщения этого типа</translation>
    </message>
</context>
<context>
    <name>TNumberEdit</name>
    <message>
        <source>negative</source>
        <translation>отрицательное</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>positive</source>
        <translation>положительное</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>целое</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>ноль</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not accepted here. Expected %2.</source>
        <translation>«%1» здесь не принимается. Ожидается %2.</translation>
    </message>
    <message>
        <source>The number has a decimal mark already: one is accepted.</source>
        <translation>В числе уже есть десятичный разделитель: допускается один.</translation>
    </message>
    <message>
        <source>&quot;-&quot; is accepted at the start of the number only.</source>
        <translation>«-» допускается только в начале числа.</translation>
    </message>
</context>
<context>
    <name>numtext</name>
    <message>
        <source>Invalid character at position %1. Expected %2.</source>
        <translation>Недопустимый символ в позиции %1. Ожидается %2.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
</context>
</TS>
