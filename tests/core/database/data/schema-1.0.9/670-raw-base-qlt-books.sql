-- The base nutrients of the printed nutrient tables of raw materials: one
-- row per nutrient (QLT_ID) or additive raw material (RAW_ID), the other
-- column empty. The list window rewrites the whole table.
create table RAW_BASE_QLT (
  QLT_ID integer references QLT_DICT (QLT_ID) on delete cascade,
  RAW_ID integer references RAW_DICT (RAW_ID) on delete cascade,
  constraint CHK_RAW_BASE_QLT_ONE check ((QLT_ID is null and RAW_ID is not null) or (QLT_ID is not null and RAW_ID is null))
);

-- Reference books: trees of HTML pages on feed components. Book 1 raw
-- materials of compound feeds, book 2 premix components, book 3
-- anti-nutritional factors. A book's top entry has no parent.
create table BOOK_CONTENTS (
  BOOK_CONTENT_ID ID primary key,
  BOOK_ID ID,
  PARENT integer references BOOK_CONTENTS (BOOK_CONTENT_ID) on delete cascade,
  SEQUENCE_ID integer default 0 not null,
  BOOK_CONTENT_NAME varchar(255) not null
);
create index IX_BOOK_CONTENTS_BOOK on BOOK_CONTENTS (BOOK_ID, SEQUENCE_ID);
create table BOOK_BODY (
  BOOK_CONTENT_ID ID primary key references BOOK_CONTENTS (BOOK_CONTENT_ID) on delete cascade,
  BOOK_BODY_BLOB blob sub_type text
);

update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (1, 1, null, 0, 'Компоненты комбикормов') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (2, 1, 1, 100, 'Зерновые корма') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (3, 1, 2, 200, 'Кукуруза') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (4, 1, 2, 300, 'Пшеница') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (5, 1, 2, 400, 'Ячмень') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (6, 1, 1, 500, 'Шроты и жмыхи') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (7, 1, 6, 600, 'Соевый шрот') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (20, 2, null, 0, 'Компоненты премиксов') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (21, 2, 20, 100, 'Витамины') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (22, 2, 21, 200, 'Витамин A') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (23, 2, 21, 300, 'Холин') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (24, 2, 20, 400, 'Минеральные вещества') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (25, 2, 24, 500, 'Кальций') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (40, 3, null, 0, 'Антипитательные факторы') matching (BOOK_CONTENT_ID);
update or insert into BOOK_CONTENTS (BOOK_CONTENT_ID, BOOK_ID, PARENT, SEQUENCE_ID, BOOK_CONTENT_NAME) values (41, 3, 40, 100, 'Ингибиторы трипсина') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (1, '<html><body><h1>Компоненты комбикормов</h1><p>Справочник описывает виды сырья, из которых готовят комбикорма: зерновые корма, шроты и жмыхи, корма животного происхождения и минеральные добавки.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (2, '<html><body><h1>Зерновые корма</h1><p>Основной источник энергии комбикормов: крахмал и жир зерна. Протеина в зерне мало, и он беден лизином.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (3, '<html><body><h1>Кукуруза</h1><p>Самое энергоёмкое зерно, содержит каротиноиды, окрашивающие желток и кожу птицы. Ввод в комбикорма для птицы до 60 %.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (4, '<html><body><h1>Пшеница</h1><p>Зерно с высоким содержанием крахмала и протеина, некрахмальные полисахариды повышают вязкость содержимого кишечника, поэтому с пшеницей применяют ксиланазу.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (5, '<html><body><h1>Ячмень</h1><p>Плёнчатое зерно с повышенным содержанием клетчатки и бета-глюканов, с ячменём применяют бета-глюканазу.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (7, '<html><body><h1>Соевый шрот</h1><p>Основной источник растительного протеина, содержит ингибиторы трипсина, которые разрушаются при тостировании.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (20, '<html><body><h1>Компоненты премиксов</h1><p>Витамины, микроэлементы, аминокислоты и ферменты, которые вводят в комбикорма в составе премиксов.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (22, '<html><body><h1>Витамин A</h1><p>Нужен для зрения, роста и защиты слизистых оболочек, в премиксах применяется в форме стабилизированного ретинола ацетата.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (23, '<html><body><h1>Холин</h1><p>Участвует в обмене жиров, вводится в виде холинхлорида.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (25, '<html><body><h1>Кальций</h1><p>Главный элемент костной ткани и скорлупы яйца, источники — известняк, ракушка, монокальцийфосфат.</p></body></html>') matching (BOOK_CONTENT_ID);
update or insert into BOOK_BODY (BOOK_CONTENT_ID, BOOK_BODY_BLOB) values (41, '<html><body><h1>Ингибиторы трипсина</h1><p>Белки бобовых, подавляющие переваривание протеина, разрушаются при влаготепловой обработке.</p></body></html>') matching (BOOK_CONTENT_ID);
