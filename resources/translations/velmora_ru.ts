<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DrawSection</name>
    <message>
        <source>cg</source>
        <translation>цт</translation>
    </message>
    <message>
        <source>sc</source>
        <translation>ци</translation>
    </message>
</context>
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
        <source>File &quot;%1&quot;: Line %2: Invalid fileds count: %3</source>
        <translation>Файл &quot;%1&quot;: строка %2: неверное число полей: %3</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>HoleArrangement</name>
    <message>
        <source>The mismatch between the location of the hole and the section type</source>
        <translation>Расположение отверстия не соответствует типу сечения</translation>
    </message>
    <message>
        <source>Distance &quot; a1 &quot; is very small</source>
        <translation>Расстояние &quot; a1 &quot; слишком мало</translation>
    </message>
    <message>
        <source>The sum of the distances &quot; a &quot; exceeds a permissible value</source>
        <translation>Сумма расстояний &quot; a &quot; превышает допустимое значение</translation>
    </message>
    <message>
        <source>Distance between holes is very small</source>
        <translation>Расстояние между отверстиями слишком мало</translation>
    </message>
    <message>
        <source>Distance &quot; b1 &quot; is very small</source>
        <translation>Расстояние &quot; b1 &quot; слишком мало</translation>
    </message>
    <message>
        <source>Distance &quot; b1 &quot; exceeds a permissible value</source>
        <translation>Расстояние &quot; b1 &quot; превышает допустимое значение</translation>
    </message>
    <message>
        <source>Distance &quot; b2 &quot; is very small</source>
        <translation>Расстояние &quot; b2 &quot; слишком мало</translation>
    </message>
    <message>
        <source>Distance &quot; b2 &quot; exceeds a permissible value</source>
        <translation>Расстояние &quot; b2 &quot; превышает допустимое значение</translation>
    </message>
</context>
<context>
    <name>OptionsSave</name>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Не удаётся создать файл &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>OptionsSaveCommon</name>
    <message>
        <source>EN</source>
        <translation>RU</translation>
    </message>
</context>
<context>
    <name>SectionProperty</name>
    <message>
        <source>The combination of this type of cross-section and entered loading condition is not implemented</source>
        <translation>Сочетание этого типа сечения и заданного вида нагружения не реализовано</translation>
    </message>
    <message>
        <source>Information about holes is not entered</source>
        <translation>Данные об отверстиях не введены</translation>
    </message>
    <message>
        <source>Do not implemented</source>
        <translation>Не реализовано</translation>
    </message>
    <message>
        <source>The calculation of this type of cross-section is not available in this version</source>
        <translation>Расчёт сечения этого типа в данной версии недоступен</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Design of cold-formed steel members and structures</source>
        <translation>Расчёт холодногнутых стальных элементов и конструкций</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Версия </translation>
    </message>
    <message>
        <source>Linux edition</source>
        <translation>Версия для Linux</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Все права защищены.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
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
        <source>Numberic volume must be equal %1</source>
        <translation>Значение должно быть равно %1</translation>
    </message>
    <message>
        <source>Numberic volume must be to %1</source>
        <translation>Значение должно быть не больше %1</translation>
    </message>
    <message>
        <source>Numberic volume must be from %1</source>
        <translation>Значение должно быть не меньше %1</translation>
    </message>
    <message>
        <source>Numberic volume must be from %1 to %2</source>
        <translation>Значение должно быть от %1 до %2</translation>
    </message>
</context>
<context>
    <name>TDrawSectionFrame</name>
    <message>
        <source>Axes</source>
        <translation>Оси</translation>
    </message>
    <message>
        <source>Shear centre</source>
        <translation>Центр изгиба</translation>
    </message>
    <message>
        <source>Principal axes</source>
        <translation>Главные оси</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
</context>
<context>
    <name>TExcelTemplate</name>
    <message>
        <source>Report template &quot;%1&quot;: line %2 has no field</source>
        <translation>Шаблон отчёта &quot;%1&quot;: строка %2 пуста</translation>
    </message>
    <message>
        <source>The workbook has no sheet &quot;%1&quot;</source>
        <translation>В книге нет листа &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Can not create a folder for the report: %1</source>
        <translation>Не удалось создать папку для отчёта: %1</translation>
    </message>
    <message>
        <source>The desktop can not open the report &quot;%1&quot;</source>
        <translation>Не удалось открыть отчёт &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>THTMLfile</name>
    <message>
        <source>The folder cannot be made</source>
        <translation>Не удаётся создать папку</translation>
    </message>
    <message>
        <source>Error processing file</source>
        <translation>Ошибка обработки файла</translation>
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
        <source>Arcobat Reader not found </source>
        <translation>Acrobat Reader не найден </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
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
        <source>File not found: %1</source>
        <translation type="vanished">Файл не найден: %1</translation>
    </message>
</context>
<context>
    <name>THoleArrangementForm</name>
    <message>
        <source>Hole Arrangement</source>
        <translation>Расположение отверстий</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Стенка</translation>
    </message>
    <message>
        <source>No holes</source>
        <translation>Нет отверстий</translation>
    </message>
    <message>
        <source>Service hole</source>
        <translation>Технологическое отверстие</translation>
    </message>
    <message>
        <source>Flanges</source>
        <translation>Полки</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Hole diameter</source>
        <translation>Диаметр отверстия</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Cold-formed steel members</source>
        <translation>Холодногнутые стальные элементы</translation>
    </message>
    <message>
        <source>&amp;Dunmarra</source>
        <translation>&amp;Dunmarra</translation>
    </message>
    <message>
        <source>&amp;Quenlith</source>
        <translation>&amp;Quenlith</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Завершение работы программы</translation>
    </message>
    <message>
        <source>&amp;Section</source>
        <translation>&amp;Сечение</translation>
    </message>
    <message>
        <source>&amp;Tension</source>
        <translation>&amp;Растяжение</translation>
    </message>
    <message>
        <source>&amp;Column</source>
        <translation>&amp;Сжатие</translation>
    </message>
    <message>
        <source>&amp;Beam-Column</source>
        <translation>&amp;Внецентренное сжатие</translation>
    </message>
    <message>
        <source>&amp;Beam</source>
        <translation>&amp;Балка</translation>
    </message>
    <message>
        <source>&amp;Purlin</source>
        <translation>&amp;Прогон</translation>
    </message>
    <message>
        <source>&amp;Truss</source>
        <translation>&amp;Ферма</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Рама</translation>
    </message>
    <message>
        <source>&amp;Design Details</source>
        <translation>&amp;Расчётные параметры</translation>
    </message>
    <message>
        <source>&amp;Units and Decimal Places</source>
        <translation>&amp;Единицы измерения и число знаков после запятой</translation>
    </message>
    <message>
        <source>&amp;Program Options</source>
        <translation>&amp;Настройки программы</translation>
    </message>
    <message>
        <source>Velmora &amp;Help</source>
        <translation>&amp;Справка Velmora</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Содержание справки</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Help on help</source>
        <translation>Как пользоваться справкой</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Member</source>
        <translation>&amp;Элемент</translation>
    </message>
    <message>
        <source>S&amp;tructure</source>
        <translation>&amp;Конструкция</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>С&amp;правка</translation>
    </message>
    <message>
        <source>Can not load resource library</source>
        <translation>Не удаётся загрузить библиотеку ресурсов</translation>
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
</context>
<context>
    <name>TOptionsProgramForm</name>
    <message>
        <source>Program Options</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Change language to all Velmora family applications </source>
        <translation>Сменить язык во всех программах семейства Velmora </translation>
    </message>
    <message>
        <source>EN</source>
        <translation>RU</translation>
    </message>
    <message>
        <source>Actual Language not corresponds Settings Language!</source>
        <translation>Текущий язык интерфейса не совпадает с языком в настройках!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Use Sumatra PDF for display Help</source>
        <translation>Использовать Sumatra PDF для просмотра справки</translation>
    </message>
    <message>
        <source>Path to exe-file</source>
        <translation>Путь к exe-файлу</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Steel libraries</source>
        <translation>Марки стали</translation>
    </message>
    <message>
        <source>Section libraries</source>
        <translation>Сортамент</translation>
    </message>
    <message>
        <source>Report export to</source>
        <translation>Экспорт отчёта в</translation>
    </message>
    <message>
        <source>MS Excel</source>
        <translation>MS Excel</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Файл HTML</translation>
    </message>
    <message>
        <source>&amp;Whole report</source>
        <translation>&amp;Весь отчёт</translation>
    </message>
    <message>
        <source>Current tab only</source>
        <translation>Только текущая вкладка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>all files (*)</source>
        <translation>все файлы (*)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
</context>
<context>
    <name>TOptionsUnitsForm</name>
    <message>
        <source>Units and Decimal Places</source>
        <translation>Единицы измерения и число знаков после запятой</translation>
    </message>
    <message>
        <source>System of Units</source>
        <translation>Система единиц</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Dec. places</source>
        <translation>Знаков</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Конструкция</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Длины</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Углы</translation>
    </message>
    <message>
        <source>Cross-sections</source>
        <translation>Сечения</translation>
    </message>
    <message>
        <source>Section Properties</source>
        <translation>Геометрические характеристики</translation>
    </message>
    <message>
        <source>Weight per Length</source>
        <translation>Масса погонного метра</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Stresses</source>
        <translation>Напряжения</translation>
    </message>
    <message>
        <source>Loads</source>
        <translation>Нагрузки</translation>
    </message>
    <message>
        <source>Forces</source>
        <translation>Силы</translation>
    </message>
    <message>
        <source>Moments</source>
        <translation>Моменты</translation>
    </message>
    <message>
        <source>Load Lengths</source>
        <translation>Длины участков нагрузки</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Displacement</source>
        <translation>Перемещения</translation>
    </message>
    <message>
        <source>Ratios</source>
        <translation>Коэффициенты использования</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>TReportForm</name>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>General Data</source>
        <translation>Общие данные</translation>
    </message>
    <message>
        <source>Gross cross-section properties</source>
        <translation>Характеристики полного сечения</translation>
    </message>
    <message>
        <source>Effective cross-section properties</source>
        <translation>Характеристики эффективного сечения</translation>
    </message>
    <message>
        <source>Effective cross-section properties (bending)</source>
        <translation>Характеристики эффективного сечения (изгиб)</translation>
    </message>
    <message>
        <source>Net cross-section properties</source>
        <translation>Характеристики сечения нетто</translation>
    </message>
    <message>
        <source>Design results</source>
        <translation>Результаты расчёта</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TReportProgressForm</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
</context>
<context>
    <name>TReportTemplate</name>
    <message>
        <source>Report template line %1 has no field</source>
        <translation>Строка %1 шаблона отчёта не содержит поля</translation>
    </message>
    <message>
        <source>Report template &quot;%1&quot; not found</source>
        <translation>Шаблон отчёта &quot;%1&quot; не найден</translation>
    </message>
</context>
<context>
    <name>TReportThread</name>
    <message>
        <source>Start Excel</source>
        <translation>Запуск Excel</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>page</source>
        <translation>стр.</translation>
    </message>
</context>
<context>
    <name>TSectionPropertyForm</name>
    <message>
        <source>Section</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>Calculation &amp;name</source>
        <translation>&amp;Наименование расчёта</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Характеристики</translation>
    </message>
    <message>
        <source>Gross section</source>
        <translation>Полное сечение</translation>
    </message>
    <message>
        <source>Effective section</source>
        <translation>Эффективное сечение</translation>
    </message>
    <message>
        <source>Net section</source>
        <translation>Сечение нетто</translation>
    </message>
    <message>
        <source>Load &amp;condition</source>
        <translation>&amp;Вид нагружения</translation>
    </message>
    <message>
        <source>Uniform compression</source>
        <translation>Равномерное сжатие</translation>
    </message>
    <message>
        <source>Bending about horizontal axis</source>
        <translation>Изгиб относительно горизонтальной оси</translation>
    </message>
    <message>
        <source>Bending about vertical axis. Web is in compression</source>
        <translation>Изгиб относительно вертикальной оси. Стенка сжата</translation>
    </message>
    <message>
        <source>Bending about vertical axis. Lips are in compression</source>
        <translation>Изгиб относительно вертикальной оси. Отгибы сжаты</translation>
    </message>
    <message>
        <source> Section </source>
        <translation> Сечение </translation>
    </message>
    <message>
        <source>&amp;Select...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>&amp;Hole</source>
        <translation>&amp;Отверстия</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Commentar&amp;y</source>
        <translation>&amp;Комментарий</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Reset Hole Arrangement?</source>
        <translation>Сбросить расположение отверстий?</translation>
    </message>
</context>
<context>
    <name>TSelectProfileForm</name>
    <message>
        <source>Profile Selection</source>
        <translation>Выбор профиля</translation>
    </message>
    <message>
        <source>Section Library</source>
        <translation>Библиотека сечений</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Одиночный</translation>
    </message>
    <message>
        <source>Single (Ctrl-1)</source>
        <translation>Одиночный (Ctrl-1)</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Спаренный</translation>
    </message>
    <message>
        <source>Double (Ctrl-2)</source>
        <translation>Спаренный (Ctrl-2)</translation>
    </message>
    <message>
        <source>Profile &amp;Type</source>
        <translation>&amp;Тип профиля</translation>
    </message>
    <message>
        <source>Profile &amp;Base</source>
        <translation>&amp;Сортамент</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>&amp;Profiles</source>
        <translation>&amp;Профили</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>&amp;Commentary</source>
        <translation>&amp;Комментарий</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Double Z-sections are not calculated.</source>
        <translation>Спаренные Z-профили не рассчитываются.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>On loaded Section Library occured follow errors:</source>
        <translation>При загрузке библиотеки сечений возникли следующие ошибки:</translation>
    </message>
    <message>
        <source>Any fields is not in range</source>
        <translation>Некоторые значения вне допустимого диапазона</translation>
    </message>
</context>
<context>
    <name>TSelectSteelFrame</name>
    <message>
        <source>Steel</source>
        <translation>Сталь</translation>
    </message>
    <message>
        <source>Standard Group</source>
        <translation>Группа стандартов</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>On loaded Steel Library occured follow errors:</source>
        <translation>При загрузке библиотеки сталей возникли следующие ошибки:</translation>
    </message>
</context>
<context>
    <name>VelmoraNames</name>
    <message>
        <source>https://www.velmora.example/</source>
        <translation>https://www.velmora.example/</translation>
    </message>
    <message>
        <source>mailto:support@velmora.example</source>
        <translation>mailto:support@velmora.example</translation>
    </message>
    <message>
        <source>International System of Units (SI)</source>
        <translation>Международная система единиц (СИ)</translation>
    </message>
    <message>
        <source>United States customary units</source>
        <translation>Американская система единиц</translation>
    </message>
</context>
<context>
    <name>XlsxFile</name>
    <message>
        <source>Can not write the workbook &quot;%1&quot;: %2</source>
        <translation>Не удалось записать книгу &quot;%1&quot;: %2</translation>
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
